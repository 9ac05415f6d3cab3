/*
 * Runs one form post as a routine and turns its end into a single text: the body, kNoBody, or an
 * error marker that IsError recognises.
 */
#include "game/online/KeloHttpPost.h"

#include <cstdio>

#include "game/online/OS_Support.h"

bool KeloHttpPost::IsError(std::string_view result) {
    return result.find("ENGINE_ERROR") != result.npos || result.find("SERVER_ERROR") != result.npos;
}

Routine KeloHttpPost::connectToServer_IE() {
    server = HttpRequest::Post(url, form);
    while (!server.IsDone()) co_await NextFrame();
}

std::string KeloHttpPost::getResult() {
    // Taking the request out leaves an empty one behind, so each reply can be read only once.
    const HttpRequest finished = std::exchange(server, {});
    if (const std::string error = finished.Error(); !error.empty()) {
        if (OS_Support::LOG) std::fprintf(stderr, "post failed: %s\n", error.c_str());
        return "SERVER_ERROR" + error;
    }
    const std::string body = finished.Body();
    return body.empty() ? std::string(kNoBody) : body;
}
