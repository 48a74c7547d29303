#pragma once
// The effects kind: feedback players with squash-and-stretch items, and the shatter effect. Start here.
#include "platform/anim/AnimationCurve.h"
#include "platform/effects/Feedback.h"
#include "platform/effects/FeedbackPlayer.h"
#include "platform/effects/FeedbackSpec.h"
#include "platform/effects/ShatterEffect.h"
#include "platform/effects/SquashAndStretchFeedback.h"
