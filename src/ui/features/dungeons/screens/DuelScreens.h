#pragma once

#include "ui/features/dungeons/screens/DungeonScreen.h"

// The screens of the modes that set the hero against one opponent at a time.
namespace idle {

struct HeroPhatomStartEvent;
struct LegacyStartEvent;
struct PhantomStartEvent;
struct ShowLegacyInfoEvent;
struct ShowPhantomInfoEvent;
struct WorldStartEvent;

// A phantom. The entry is checked here too, since a restart does not pass the chooser.
class MapPhantom : public DungeonScreen {
 public:
  MapPhantom(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Phantom) {}

 private:
  void Subscribe() override;
  void OnPhantomStart(const PhantomStartEvent& event);
  void OnShowPhantomInfoEvent(const ShowPhantomInfoEvent& event);

  Text Txt_Time{&Status, "Txt_Time"};
};

// The current stage of the day's duels with the hero's mirror.
class MapHeroPhantom : public DungeonScreen {
 public:
  MapHeroPhantom(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::HeroPhantom) {}

 private:
  void Subscribe() override;
  void OnStart(const HeroPhatomStartEvent& event);
};

// A legacy map, whose rule takes a ticket for each kill.
class MapLegacy : public DungeonScreen {
 public:
  MapLegacy(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::Legacy) {}

 private:
  void Subscribe() override;
  void OnStart(const LegacyStartEvent& event);
  void OnShowInfo(const ShowLegacyInfoEvent& event);

  Text Txt_Count{&Status, "Txt_Count"};
  std::int64_t ticketsAtStart_ = 0;
};

// The next layer of a world map.
class MapWorld : public DungeonScreen {
 public:
  MapWorld(Node* parent, std::string name)
      : DungeonScreen(parent, std::move(name), RuleType::World) {}

 private:
  void Subscribe() override;
  void OnStart(const WorldStartEvent& event);

  Text Txt_Time{&Status, "Txt_Time"};
};

}  // namespace idle
