#pragma once
#include <string>

#include "platform/core/Routine.h"

namespace platform {

// What a review request yields, handed back to launch the flow.
struct ReviewInfo {
    long long id = 0;
};

// An asynchronous store-review step; a routine can co_await it.
class ReviewOperation : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const ReviewInfo& info() const { return info_; }

    void Complete(ReviewInfo info) {
        info_ = info;
        done_ = true;
    }
    void Fail(std::string error) {
        error_ = std::move(error);
        done_ = true;
    }

private:
    bool done_ = false;
    std::string error_;
    ReviewInfo info_;
};

}  // namespace platform
