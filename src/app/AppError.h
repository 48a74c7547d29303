#pragma once
#include <stdexcept>

namespace app {

// A problem the user can fix (a bad option, an unreadable file); main reports it and exits 2.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
