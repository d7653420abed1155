// The online service's replies.

#include "fuzz/Target.h"
#include "game/online/WebResultWrapper.h"

namespace idle::FuzzTarget {

// Between them these cover keys in either case, numbers given as strings, a surrogate pair,
// escapes and the non-finite numbers.
std::vector<std::string> Samples() {
  return {R"({"code":200,"msg":"存档成功","version":411,"data":null})",
          R"({"Code":"200","Data":{"name":"\u9752\ud83d\ude00","time":1749614400,"rank":"12"}})",
          R"({"code":500,"msg":"a\"b\\c\n","more":[1.5e300,-0,true,false,NaN,-Infinity,{}]})"};
}

// Nothing is caught here, so any exception from Parse counts.
void Read(std::string_view bytes) { WebResultWrapper::Parse(bytes); }

}  // namespace idle::FuzzTarget
