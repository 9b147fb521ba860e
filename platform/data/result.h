#pragma once

#include <string>
#include <utility>

namespace quill::data {

// A failure always carries some text, so that an empty error never reads as success.
inline std::string NonEmpty(std::string error) { return error.empty() ? std::string("failed") : std::move(error); }

// The outcome of an operation that can fail for reasons outside the program (a reply, a file):
// either a value or an error text for the log. A failed result still holds a default value, so
// reading it by mistake is never undefined.
template <class T>
class Result {
public:
    static Result Ok(T value) { return Result(std::move(value), {}, true); }
    static Result Fail(std::string error) { return Result(T{}, NonEmpty(std::move(error)), false); }

    bool ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& error() const { return _error; }

    const T& value() const& { return _value; }
    T& value() & { return _value; }
    T&& value() && { return std::move(_value); }
    const T& operator*() const& { return _value; }
    T& operator*() & { return _value; }
    const T* operator->() const { return &_value; }
    T* operator->() { return &_value; }

private:
    Result(T value, std::string error, bool ok) : _value(std::move(value)), _error(std::move(error)), _ok(ok) {}
    T _value;
    std::string _error;
    bool _ok;
};

// A result without a value.
class Status {
public:
    static Status Ok() { return Status({}); }
    static Status Fail(std::string error) { return Status(NonEmpty(std::move(error))); }

    bool ok() const { return _error.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return _error; }

private:
    explicit Status(std::string error) : _error(std::move(error)) {}
    std::string _error;
};

}  // namespace quill::data
