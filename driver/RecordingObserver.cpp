#include "RecordingObserver.h"

void TRecordingObserver::PlayCue(std::string_view file, TCueMode mode)
{
    Events.push_back("sound " + std::string(file) + (mode == TCueMode::Sync ? " sync" : " async"));
}

void TRecordingObserver::StageChanged(TStage stage, std::string_view, std::string_view, bool)
{
    Events.push_back("stage " + std::to_string(int(stage)));
}

void TRecordingObserver::ShowBanner(std::string_view text)
{
    Events.push_back("banner " + std::string(text));
}

void TRecordingObserver::SetCaption(std::string_view text)
{
    Events.push_back("caption " + std::string(text));
}

void TRecordingObserver::SetTrumpIcon(int suit)
{
    Events.push_back("icon " + std::to_string(suit));
}
