#pragma once

#include <stdexcept>

namespace Tarnex {

// What ObjectExtension throws for a name that the object does not have.
class MemberNotFoundException : public std::runtime_error {
public:
    explicit MemberNotFoundException(const std::string& message = "", std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}

    // The error that led to this one, if any.
    const std::exception_ptr& Inner() const { return inner; }

private:
    std::exception_ptr inner;
};

class FieldNotFoundException : public MemberNotFoundException {
public:
    using MemberNotFoundException::MemberNotFoundException;
};

class PropertyNotFoundException : public MemberNotFoundException {
public:
    using MemberNotFoundException::MemberNotFoundException;
};

class PropertyOrFieldNotFoundException : public MemberNotFoundException {
public:
    using MemberNotFoundException::MemberNotFoundException;
};

} // namespace Tarnex
