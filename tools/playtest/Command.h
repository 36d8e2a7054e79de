#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Words.h"

namespace tools {

// One command of the script language. The groups live in commands/, and Script.cpp lists them.
struct Command {
    // What a command has to work with.
    struct Call {
        Driver& driver;
        Words arguments;
        std::ostream& out;
    };

    // The name and a word for each argument, with optional ones in brackets: "until TARGET [SECONDS]".
    // The number of arguments is checked against it.
    std::string_view usage;
    std::string_view help;
    std::function<void(const Call&)> run;
    // False for one that may prepare the game before it boots.
    bool bootsGame = true;
};

using Commands = std::vector<Command>;

Commands SaveCommands();

Commands TimeCommands();

Commands PictureCommands();

Commands SoundCommands();

Commands InputCommands();

Commands SightCommands();

Commands OutsideCommands();

Commands FightCommands();

} // namespace tools
