/*
 * Reads option and value pairs from the command line and runs one of two jobs: cutting the test
 * world's pictures when a world folder is given, or generating content from lists otherwise. Both
 * share the output folder, are timed on the steady clock and end in one summary line. The exit
 * code is 0 for success, 1 for a failed job and 2 for a command line that cannot be used.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "Generator.h"
#include "WorldArt.h"

// artgen --lists <folder> --out <folder> [--jobs N] [--only /data/prefix]
// artgen --world <test world folder> --art <images folder> --out <folder>   (the test world's pictures)
int main(int argc, char** argv) {
  qv::artgen::Generator::Config config;
  qv::artgen::WorldArt::Config world;
  // An unknown core count is reported as 0 and becomes 1 job; 16 cores are capped at 4. A later
  // --jobs replaces this value.
  config.jobs = static_cast<int>(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i], value = argv[i + 1];
    if (option == "--lists")
      config.lists = value;
    else if (option == "--out")
      config.out = value;
    else if (option == "--jobs")
      config.jobs = std::atoi(value.c_str());
    else if (option == "--only")
      config.only = value;
    else if (option == "--world")
      world.world = value;
    else if (option == "--art")
      world.source = value;
    else {
      std::cerr << "artgen: unknown option " << option << "\n";
      return 2;
    }
  }
  if (!world.world.empty()) {
    world.out = config.out;
    auto start = std::chrono::steady_clock::now();
    qv::artgen::WorldArt art(world);
    // Without an output folder run() is not called, so the summary reports FAILED with 0 files.
    bool ok = !world.out.empty() && art.run();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                  .count();
    std::cout << "artgen: " << (ok ? "cut" : "FAILED") << " " << art.written() << " world files ("
              << art.generated() << " painted) in " << ms << " ms\n";
    return ok ? 0 : 1;
  }
  if (config.lists.empty() || config.out.empty()) {
    std::cerr << "usage: artgen --lists <folder> --out <folder> [--jobs N] [--only /data/prefix]\n";
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  bool ok = qv::artgen::Generator(config).run();
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::cout << "artgen: " << (ok ? "generated" : "FAILED") << " content in " << ms << " ms\n";
  return ok ? 0 : 1;
}
