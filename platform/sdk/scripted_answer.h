#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quill::sdk {

// The data of a scripted success that carries none.
using NoData = std::monostate;

enum class AnswerKind { Succeed, Cancel, Fail };

// What a stand-in answers to one call: success with data, the player cancelling, or a failure with
// an error (a text, or a reason where the real service reports one).
template <class T, class Error = std::string>
struct Answer {
    AnswerKind kind = AnswerKind::Succeed;
    T data{};
    Error error{};

    static Answer Succeed(T data) { return {AnswerKind::Succeed, std::move(data), {}}; }
    static Answer Cancel() { return {AnswerKind::Cancel, {}, {}}; }
    static Answer Fail(Error error) { return {AnswerKind::Fail, {}, std::move(error)}; }
};

// The answers scripted for the next calls of one kind, used first to last; once they run out the
// stand-in answers with its default.
template <class T, class Error = std::string>
class AnswerScript {
public:
    void Push(Answer<T, Error> answer) { _answers.push_back(std::move(answer)); }
    std::optional<Answer<T, Error>> Next() {
        if (_answers.empty()) return std::nullopt;
        auto answer = std::move(_answers.front());
        _answers.pop_front();
        return answer;
    }
    size_t size() const { return _answers.size(); }

private:
    std::deque<Answer<T, Error>> _answers;
};

}  // namespace quill::sdk
