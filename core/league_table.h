#pragma once
// A league table: 16 rows, one per club; a club's slot is its row index + 1. Copies of a
// table share its rows, so the player's league can be the very table of one country.
#include <array>
#include <memory>

#include "core/teams_info.h"

class LeagueTable {
 public:
  static constexpr int kRows = 16;
  using Rows = std::array<TeamsInfo, kRows>;

  LeagueTable() : rows_(std::make_shared<Rows>()) {}

  // Out of range throws std::out_of_range.
  TeamsInfo& operator[](int index) const { return rows_->at(static_cast<size_t>(index)); }
  static constexpr int size() { return kRows; }
  auto begin() const { return rows_->begin(); }
  auto end() const { return rows_->end(); }
  // The same rows (not merely equal ones).
  bool sameTableAs(const LeagueTable& other) const { return rows_ == other.rows_; }

 private:
  std::shared_ptr<Rows> rows_;
};
