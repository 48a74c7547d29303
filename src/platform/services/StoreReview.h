#pragma once
#include <memory>

#include "platform/services/ReviewOperation.h"

namespace platform {

// The store's in-app review flow: request it, then launch it with the info the request gave.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
    static StoreReview& Get();
};

}  // namespace platform
