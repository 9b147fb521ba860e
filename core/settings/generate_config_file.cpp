/*
 * Builds a sample of dated and weekly notices as ordered JSON and logs it from Start, with Notice
 * making the three common fields and WeeklyNotice putting a weekday in front of them.
 */
#include "core/settings/generate_config_file.h"

#include "platform/data/json.h"
#include "platform/engine/console.h"

namespace {

using quill::data::OrderedJson;

OrderedJson Notice(std::string date, std::string title, std::string message) {
    return OrderedJson{{"date", std::move(date)}, {"title", std::move(title)}, {"message", std::move(message)}};
}

OrderedJson WeeklyNotice(std::string weekday, std::string time, std::string title, std::string message) {
    OrderedJson notice{{"type", std::move(weekday)}};
    // Merged in after type so that type stays the first key; date holds only a time of day here,
    // such as 18:00:00.
    notice.update(Notice(std::move(time), std::move(title), std::move(message)));
    return notice;
}

}  // namespace

std::string GenerateConfigFile::SampleNotifyJson() {
    OrderedJson sample;
    // The explicit array keeps a lone notice inside a list.
    sample["specialDate"] = OrderedJson::array({Notice("2010-11-15 19:00:00", "Grand opening", "The new casino opens tonight!")});
    sample["regularDate"] = OrderedJson::array({
        WeeklyNotice("Tuesday", "18:00:00", "Happy hour", "Double coins for the next hour!"),
        WeeklyNotice("Thursday", "18:00:00", "Jackpot night", "Theme jackpots are up tonight!"),
    });
    return quill::data::WriteJson(sample);
}

void GenerateConfigFile::Start() { quill::engine::Console::Info("notifyJson: " + SampleNotifyJson()); }
