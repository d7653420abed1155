#pragma once

#include "ui/features/dungeons/screens/DungeonScreen.h"

// The screens of the modes that send wave after wave, or floor after floor.
namespace idle {

struct BabelStartEvent;
struct DefendStartEvent;
struct InfiniteStartEvent;
struct MythStartEvent;
struct PillStartEvent;
struct ShowBabelInfoEvent;
struct ShowDefendInfoEvent;
struct ShowInfiniteInfoEvent;
struct ShowMythInfoEvent;
struct ShowPillInfoEvent;

// The defence of the city, resumed from the open attempt at the chosen level.
class MapDefend : public DungeonScreen {
 public:
  MapDefend(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Defend) {}

 private:
  void Subscribe() override;
  std::string ExitQuestion() const override;
  void OnDefendStart(const DefendStartEvent& event);
  void OnShowDefendInfo(const ShowDefendInfoEvent& event);

  Text Txt_Count{&Status, "Txt_Count"};
  std::int64_t PauseCount = 0;
};

// The day's infinite run. Every entry costs one of its revives.
class MapInfinite : public DungeonScreen {
 public:
  MapInfinite(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Infinite) {}

 private:
  void Subscribe() override;
  void OnInfiniteStart(const InfiniteStartEvent& event);
  void OnShowInfo(const ShowInfiniteInfoEvent& event);

  Text Txt_Level{&Status, "Txt_Level"};
  Text Txt_Count{&Status, "Txt_Count"};
  Text Txt_Time{&Status, "Txt_Time"};
};

// The Babel tower, whose rule spends the daily count itself.
class MapBabel : public DungeonScreen {
 public:
  MapBabel(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Babel) {}

 private:
  void Subscribe() override;
  void OnStart(const BabelStartEvent& event);
  void OnShowInfo(const ShowBabelInfoEvent& event);

  Text Txt_Count{&Status, "Txt_Count"};
  Text Txt_Time{&Status, "Txt_Time"};
};

// The five layers of a myth map.
class MapMyth : public DungeonScreen {
 public:
  MapMyth(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Myth) {}

 private:
  void Subscribe() override;
  void OnStart(const MythStartEvent& event);
  void OnShowInfo(const ShowMythInfoEvent& event);

  Text Txt_Time{&Status, "Txt_Time"};
};

// All three pill tracks.
class MapPill : public DungeonScreen {
 public:
  MapPill(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Pill) {}

 private:
  void Subscribe() override;
  void OnStart(const PillStartEvent& event);
  void OnShowInfo(const ShowPillInfoEvent& event);

  Text Txt_Count{&Status, "Txt_Count"};
  double secondsAtStart_ = 0;
};

}  // namespace idle
