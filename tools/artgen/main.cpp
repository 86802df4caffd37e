#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "Generator.h"

// artgen --lists <folder> --out <folder> [--jobs N] [--only /data/prefix]
int main(int argc, char** argv) {
  qv::artgen::Generator::Config config;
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
    else {
      std::cerr << "artgen: unknown option " << option << "\n";
      return 2;
    }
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
