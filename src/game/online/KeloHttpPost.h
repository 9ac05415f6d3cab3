#pragma once

#include <string>
#include <string_view>

#include "platform/Http.h"
#include "platform/Routine.h"

// One form post.
class KeloHttpPost {
public:
    // The result of a post that brought neither an error nor a body.
    static constexpr std::string_view kNoBody = "SERVER_CONNECT_FAIL";

    // Whether a result tells of an error of the transport or of the server's own machinery.
    static bool IsError(std::string_view result);

    void setURL(std::string URL) { url = std::move(URL); }
    void addField(std::string KEY, std::string VALUE) { form.emplace_back(std::move(KEY), std::move(VALUE)); }

    // Ends when the post has finished.
    Routine connectToServer_IE();

    // The body, or a text that tells what went wrong.
    std::string getResult();

private:
    std::string url;
    HttpForm form;
    HttpRequest server;
};
