#pragma once

namespace quillet {

// True while the on-screen debug console is up: the log then copies every line to it.
extern bool TcShow;

}  // namespace quillet
