#pragma once
// Store-review stand-in: each step completes at the next Tick and logs; requests can be told to fail.
#include <vector>

#include "platform/services/StoreReview.h"

namespace platform {

class LocalStoreReview : public StoreReview {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
    void Tick();
    void SetRequestsFail(bool fail) { failRequests_ = fail; }

private:
    struct Step { std::shared_ptr<ReviewOperation> op; bool launch; };
    std::vector<Step> pending_;
    bool failRequests_ = false;
    long long nextId_ = 1;
};

}  // namespace platform
