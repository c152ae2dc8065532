#pragma once
// How the career lives in the key-value store: the save record as JSON (its two dates
// apart, in their stored date form), the settings, the player's league under "TeamInfo",
// the owned-item lists under their prefixes, and the 15 league tables under "Esp1".."Ing3".
// A save is one grouped write, so a crash mid-save leaves the previous save whole. A stored
// value that cannot be read counts as missing and is logged, and its text is kept under
// "<key>.Unreadable" before the next save writes over the key; a number outside the range
// the game uses is read into it (stored_ranges.h).
#include <string_view>

#include "core/career_data.h"
#include "engine/services/date_time.h"

namespace engine {
class KeyValueStore;
}

namespace career_save {

// The audio manager's two mutes, saved with the career as "HasMusic" and "HasSound".
struct AudioMutes {
  bool musicMuted = false;
  bool effectsMuted = false;
};

void SaveData(engine::KeyValueStore& store, const CareerData& data, AudioMutes mutes, std::string_view language);
// Where a career is in the store, `now` becomes its stored leaving time, and nothing else
// changes: for a run that ends before the career was loaded.
void SaveLeavingTime(engine::KeyValueStore& store, engine::DateTime now);
// Reads the record, its dates (a missing leaving time becomes `now`), the settings, the
// player's league and the owned-item lists into `data`, gives it a new fixture table and
// score holder, and answers the stored mutes.
AudioMutes LoadData(engine::KeyValueStore& store, CareerData& data, engine::DateTime now);
void SaveLigas(engine::KeyValueStore& store, const CareerData& data);
// Replaces the rows of the 15 tables in place (so a player's league that is one of them
// sees them too), only when the tables were ever saved.
void LoadLigas(engine::KeyValueStore& store, CareerData& data);
// Every key, the consent included.
void DeleteData(engine::KeyValueStore& store);

}  // namespace career_save
