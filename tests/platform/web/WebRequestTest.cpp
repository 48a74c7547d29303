// The file-address request: answers on a later frame, with the file's text or an error text.
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/web/Web.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// Although the file is already on disk, the request is still open right after Get, so a caller has
// to keep it and look again after a frame. The %20 in the address must be decoded to reach "a
// b.txt", while the text comes back byte for byte, with its \r\n kept.
TEST(WebRequest, AFileAddressAnswersOnALaterFrame) {
    support::GameHarness h;
    support::WriteText(h.DataFile("a b.txt"), "one\r\ntwo");
    auto request = WebRequest::Get("file://" + h.dataDir() + "/a%20b.txt");
    EXPECT_FALSE(request->isDone());
    h.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->text(), "one\r\ntwo");
    EXPECT_EQ(request->error(), "");
}

TEST(WebRequest, WhatItCannotServeFailsWithAReason) {
    support::GameHarness h;
    const std::pair<std::string, std::string> cases[] = {
        {"file://" + h.dataDir() + "/missing.csv", "Cannot open"},
        {"file://" + h.dataDir(), "Cannot open"},  // a folder is no file
        {"http://example.invalid/names.csv", "only file:// addresses"},
        {"jar:file:///app.apk!/assets/names.csv", "only file:// addresses"},
        {"file://relative/names.csv", "only file:// addresses"},
    };
    // Kept in the order of cases, so index i pairs a request with its expected error. All are
    // started before the one Step and must be finished after it.
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (auto& c : cases) requests.push_back(WebRequest::Get(c.first));
    h.Step();
    for (size_t i = 0; i < requests.size(); ++i) {
        ASSERT_TRUE(requests[i]->isDone());
        EXPECT_FALSE(requests[i]->succeeded()) << cases[i].first;
        EXPECT_NE(requests[i]->error().find(cases[i].second), std::string::npos) << requests[i]->error();
        EXPECT_EQ(requests[i]->text(), "");
    }
}

// SetRoot makes a relative path absolute and drops the trailing slash; the 13 characters compared
// are "/files/assets". PackagedRoot follows Root until it is set itself, and the next SetRoot ends
// that override.
TEST(WebRequest, TheAssetsRootIsAbsoluteSoAFolderNamedFileIsNoAddress) {
    // The root is static state shared with other tests, so it is put back below.
    const std::string old = Assets::Root();
    Assets::SetRoot("files/assets/");
    EXPECT_EQ(Assets::Root().front(), '/');
    EXPECT_EQ(Assets::Root().substr(Assets::Root().size() - 13), "/files/assets");
    EXPECT_EQ(Assets::PackagedRoot(), Assets::Root());
    Assets::SetPackagedRoot("file:///data/app");
    EXPECT_EQ(Assets::PackagedRoot(), "file:///data/app");
    Assets::SetRoot(old);
    EXPECT_EQ(Assets::PackagedRoot(), Assets::Root());
}

}  // namespace
