#pragma once

namespace platform {

// Device vibration; the local stand-in logs "vibrate N ms".
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds);
    static Vibration& Get();
};

}  // namespace platform
