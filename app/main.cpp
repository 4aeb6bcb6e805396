#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Gravmoor: the rampage and hunt games"};
  GameOptions options;
  cli.set_version_flag("--version", std::string("gravmoor ") + GRAVMOOR_VERSION);
  addGameOptions(cli, options);
  CLI11_PARSE(cli, argc, argv);
  return runGame(options);
}
