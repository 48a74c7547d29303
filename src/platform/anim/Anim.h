#pragma once
// The anim kind: animators, controllers, clips, curves. Start here.
#include "platform/anim/AnimAssets.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/AnimatorSystem.h"
