// The database as its operator meets it: any node, whole branches included.
#pragma once

#include "backend/Json.h"
#include "backend/database/Layout.h"
#include "backend/store/Store.h"

namespace backend {

Json OperatorRead(Sql& sql, const Path& path);
// Writing `Banned` or `BanReason` into a player's record is what bans or pardons the account.
void OperatorWrite(Transaction& transaction, const Path& path, Json value);

// Writes what a new store starts with: a JSON object of paths and their values.
void Seed(Transaction& transaction, const std::filesystem::path& file);

}  // namespace backend
