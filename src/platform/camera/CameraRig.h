#pragma once
// The camera kind: virtual cameras, the brain that drives the main camera, impulses. Start here.
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraImpulse.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/VirtualCamera.h"
