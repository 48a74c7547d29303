/*
 * Serves a request by polling: nothing is read until isDone() is asked on a later frame, and then
 * complete() reads the whole file in that call.
 */
#include "platform/web/WebRequest.h"


#include "platform/core/Engine.h"
#include "platform/core/FileBytes.h"

namespace platform {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like, as addresses carry spaces and other bytes.
std::string percentDecoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it is
        // kept as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = url;
    r->engine_ = &Engine::current();
    r->sentFrame_ = r->engine_->frameCount();
    return r;
}

bool WebRequest::isDone() const {
    // The strict comparison puts the answer on a later frame even for a local file. Until this has
    // run, text() and error() are both empty.
    if (!done_ && engine_->frameCount() > sentFrame_) complete();
    return done_;
}

std::string WebRequest::FilePathOf(const std::string& url) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return {};
    std::string rest = url.substr(scheme.size());
    // "file://localhost/x" and "file:///x" both name /x.
    if (rest.compare(0, 9, "localhost") == 0) rest = rest.substr(9);
    if (rest.empty() || rest[0] != '/') return {};
    return percentDecoded(rest);
}

void WebRequest::complete() const {
    // Set for failures too, so the work runs once and later polls return the same result.
    done_ = true;
    const std::string path = FilePathOf(url_);
    if (path.empty()) {
        error_ = "Cannot serve " + url_ + ": only file:// addresses are served";
        return;
    }
    std::string why;
    if (!ReadFileBytes(path, text_, why)) {
        // Drops whatever a failed read left, keeping the body empty on error.
        text_.clear();
        error_ = "Cannot open " + path + " (" + why + ")";
    }
}

}  // namespace platform
