#include "quillet/utils/debug/TcShow.h"

namespace quillet {

bool TcShow = false;

}  // namespace quillet
