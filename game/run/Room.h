#pragma once
namespace game {

// Special rooms whose position characters ask for.
enum class Room { PrincipalOffice = 0 };

}  // namespace game
