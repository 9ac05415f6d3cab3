#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Analytics.h"

// Keeps events in a file, one JSON object a line. Nothing leaves the computer.
class LocalAnalytics : public Analytics {
public:
    static constexpr uintmax_t kFileLimit = 256 * 1024;

    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void CheckReadiness(Callback<void(bool available)> on_answer) override;
    void Send(const std::string& event, const std::optional<AnalyticsParameter>& parameter) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path file_;
};
