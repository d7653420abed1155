#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "packer/Sheet.h"

namespace idle::packer {

// The rows of all tables as the data files give them, and everything found wrong with them.
class GameData {
 public:
  GameData();

  // A file is named for its row class, and appends to the rows that its table already has.
  void Read(const std::string& file, std::string_view text);
  // Every CSV file in and below a folder, in the order of their paths. Its ladders/ is left out:
  // the lists in there are the generator's input, not tables.
  void ReadFolder(const std::string& folder);

  // By the name of its row class. Throws for an unknown name.
  const Sheet& operator[](std::string_view table) const;

  // One line each: the file, the row if there is one, and the reason.
  void Fault(const SheetRow& row, std::string_view reason);
  void Fault(const Sheet& sheet, std::string_view reason);
  const std::vector<std::string>& Faults() const { return faults_; }

  // The bytes of the archive that the game loads.
  std::string Pack(std::string_view key) const;

 private:
  std::deque<Sheet> sheets_;
  std::vector<std::string> faults_;
};

}  // namespace idle::packer
