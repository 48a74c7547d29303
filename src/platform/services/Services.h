#pragma once
// Local stand-ins for the SDKs, each behind the interface game code calls: start here.
//   Analytics::Get().LogEvent("Stage_Start", {{"Stage_Name", name}, {"Stage", int64_t{3}}});
//   AdMediation::Get().LoadInterstitial(unitId);
// ServiceHub (an EngineSystem) owns them, reads <dataDir>/settings.json and ticks the ad service on
// the engine's real time, so tests step frames to move it on. Handlers run on the main thread.
#include "platform/services/AdEvent.h"
#include "platform/services/AdInfo.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdRevenueRecord.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsParam.h"
#include "platform/services/Attribution.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalStoreReview.h"
#include "platform/services/ReviewOperation.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/StoreReview.h"
#include "platform/services/Vibration.h"
