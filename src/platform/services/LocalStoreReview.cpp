/*
 * Answers store-review calls one Tick later: each call queues an unfinished operation and returns
 * it, and Tick completes or fails what is queued. The queue shares ownership, so a caller may drop
 * its pointer early.
 */
#include "platform/services/LocalStoreReview.h"

#include "platform/core/Log.h"

namespace platform {

std::shared_ptr<ReviewOperation> LocalStoreReview::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    pending_.push_back({op, false});
    Log::Info("Store review: review flow requested");
    return op;
}

std::shared_ptr<ReviewOperation> LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    pending_.push_back({op, true});
    Log::Info("Store review: review flow " + std::to_string(info.id) + " launched");
    return op;
}

void LocalStoreReview::Tick() {
    // The queue is emptied first, so a step added while these finish waits for the next Tick.
    auto steps = std::move(pending_);
    pending_.clear();
    for (auto& s : steps) {
        // The flag is read now, not when the request was made, and does not affect launches. Every
        // completion takes a new id: a first request gets 1 and its launch 2.
        if (!s.launch && failRequests_) {
            s.op->Fail("the store review service is not available");
            Log::Info("Store review: request failed");
        } else {
            s.op->Complete(ReviewInfo{nextId_++});
        }
    }
}

}  // namespace platform
