#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quill::net {

// Removes credentials from text before it is logged. Secrets are registered by value (a token
// once it is known) or by field name (every value of a query or form field, or of a JSON member,
// of that name, also in JSON carried inside a JSON string); each is replaced by kMask in its
// plain, percent-encoded, form-encoded and JSON-escaped forms.
class LogRedactor {
public:
    static constexpr std::string_view kMask = "<redacted>";

    void AddSecret(std::string_view value);
    void AddSecretField(std::string_view name);
    // Secret values first, then the values of secret fields in the text that leaves; a masked
    // part is never searched again. Costs time in proportion to the text.
    std::string Redact(std::string_view text) const;

private:
    std::vector<std::string> _patterns;  // longest first, so a secret inside another goes too
    std::set<std::string> _fields;
};

}  // namespace quill::net
