#pragma once
// Requests for addresses: start here.
//   auto request = WebRequest::Get("file:///.../names.csv"); co_await request;
#include "platform/web/WebRequest.h"
