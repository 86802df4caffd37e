#include "core/app/GameClient.h"

int main(int argc, char** argv) { return qv::GameClient::run(argc, argv); }
