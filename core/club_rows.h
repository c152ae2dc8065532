#pragma once
// League rows taking a club's fixed facts from the club table.
class TeamsInfo;

// The club's identity: name, value, both kit names and the key.
void TakeClubIdentity(TeamsInfo& row, int key);
// All a new career takes from the club table: the identity, the division and the country.
void FillRowFromClubTable(TeamsInfo& row, int key);
