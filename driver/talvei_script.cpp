// talvei-script: plays Тальвеи from commands on standard input, one JSON line per command.
#include "ScriptSession.h"

#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    TScriptSession session(TMt64Random::ClockSeed());
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string response = session.Execute(line);
        if (!response.empty())
            std::cout << response << std::endl; // flushed: a peer waits for each answer
    }
    return 0;
}
