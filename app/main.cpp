#include "platform/engine/console.h"

int main() {
    quill::engine::Console::Info("Quillamor client starting");
    return 0;
}
