#pragma once
// Sends the process's standard error to /dev/null while alive: the audio libraries print their
// own errors while probing for a device, which the player should not see in the terminal.
namespace platform {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace platform
