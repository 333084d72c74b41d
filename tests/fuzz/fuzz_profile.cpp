// A profile file ("user<n>.log"): read as the sign-in list and the shell read it, then the
// options the games take from it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/cardgames.h"
#include "shell/player.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    static bool registered = false;
    if (!registered) {
        RegisterCardGameData(GetCardGames());
        registered = true;
    }
    dravo_fuzz::WriteLocalFile("user1.log", data, size);
    Player player;
    if (!player.Load("user1.log")) return 0;
    if (!player.IsEmpty()) {
        player.GetFaceFile();
        for (int game = 0; game < 4; game++) player.GetGamePlayerCount(game);
    }
    const std::vector<uint8_t> bytes = player.Serialize();
    Player again;
    dravo_fuzz::WriteLocalFile("user2.log", bytes.data(), bytes.size());
    again.Load("user2.log");
    return 0;
}
