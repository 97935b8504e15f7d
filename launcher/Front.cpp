// SPDX-License-Identifier: GPL-3.0-or-later
#include "Front.h"

#include "IniText.h"
#include "ScaleFactor.h"

namespace tarvelin::launcher {

namespace {

// The factor's text, trimmed as the private program trims it; nothing for a text beyond ASCII,
// whose blanks only Qt knows alike.
std::optional<std::string> PlainText(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

// The two settings the hand-over reads; nothing when they are not as the launcher writes them.
struct HandOverSettings {
    bool fullScreen = false;
    std::string scale;
};

// A setting's text: none when absent; not usable when it holds something else than a text.
struct SettingText {
    bool usable = true;
    std::optional<std::string> text;
};

SettingText TextOf(const std::map<std::string, IniValue>& values, const char* key) {
    const auto found = values.find(key);
    // Values of Qt's own types are none of the launcher's: passed over, as the launcher does.
    if (found == values.end() || found->second.kind == IniValue::Kind::QtType ||
        found->second.kind == IniValue::Kind::Invalid)
        return {};
    if (found->second.kind != IniValue::Kind::Text) return {false, std::nullopt};
    return {true, found->second.text};
}

std::optional<HandOverSettings> ReadSettings(const SmallFile& file) {
    HandOverSettings settings;
    if (file.outcome == SmallFile::Outcome::Absent) return settings;
    if (file.outcome != SmallFile::Outcome::Read) return std::nullopt;
    const std::map<std::string, IniValue> values = ParseIni(file.bytes);
    const SettingText fullScreen = TextOf(values, "fullScreen"), scale = TextOf(values, "scale");
    if (!fullScreen.usable || !scale.usable) return std::nullopt;
    if (fullScreen.text && *fullScreen.text != "true" && *fullScreen.text != "false") return std::nullopt;
    settings.fullScreen = fullScreen.text == "true";
    if (scale.text) {
        const std::optional<std::string> plain = PlainText(*scale.text);
        if (!plain) return std::nullopt;
        settings.scale = *plain;
    }
    return settings;
}

}  // namespace

std::optional<HandOverPlan> PlanHandOver(const Invocation& call, const FrontSurroundings& around) {
    if (call.mode != Invocation::Mode::Start && call.mode != Invocation::Mode::Sample) return std::nullopt;
    HandOverPlan plan;
    plan.game = around.Game();
    if (plan.game.empty()) return std::nullopt;
    plan.folder = call.mode == Invocation::Mode::Sample ? around.Sample() : call.folder;
    if (!around.CanEnter(plan.folder)) return std::nullopt;
    const std::optional<HandOverSettings> settings = ReadSettings(around.SettingsFile());
    if (!settings) return std::nullopt;
    if (call.fullScreen || settings->fullScreen) {
        if (around.NoDisplay()) return std::nullopt;
        plan.look = {1.0, true};
        return plan;
    }
    std::optional<std::string> variable = around.Variable("TARVELIN_SCALE");
    if (variable && !(variable = PlainText(*variable))) return std::nullopt;
    const std::optional<ScreenArea> area = around.Screen();
    if (!area) return std::nullopt;
    const std::optional<double> fixed = FixedScale(variable ? ParseScale(*variable) : std::nullopt, ParseScale(settings->scale));
    if (FullScreenToFit(fixed.has_value(), area->width, area->height)) {
        plan.look = {1.0, true};
        plan.warning = FullScreenToFitWarning();
        return plan;
    }
    plan.look.scale = fixed.value_or(FittingScale(area->width, area->height));
    plan.warning = TooLargeWarning(fixed.has_value(), FitsIn(plan.look.scale, area->width, area->height), plan.look.scale);
    return plan;
}

}  // namespace tarvelin::launcher
