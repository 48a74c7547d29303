#pragma once
// An asynchronous GET. Only "file://" addresses are served (packaged files reached by URL); any
// other address fails with an error text, since the game talks to no network. The answer arrives
// on a frame after the one that sent it, as a real request's would.
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

class Engine;

class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);

    bool isDone() const override;
    bool succeeded() const { return isDone() && error_.empty(); }
    // The body once done and succeeded; empty otherwise.
    const std::string& text() const { return text_; }
    // Why it failed, once done; empty on success.
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

    // The file path a "file://" address names, or empty when it is not one.
    static std::string FilePathOf(const std::string& url);

private:
    WebRequest() = default;
    void complete() const;

    std::string url_;
    Engine* engine_ = nullptr;
    long long sentFrame_ = 0;
    mutable bool done_ = false;
    mutable std::string text_;
    mutable std::string error_;
};

}  // namespace platform
