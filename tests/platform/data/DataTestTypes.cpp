#include "DataTestTypes.h"

namespace datatest {

std::vector<std::string> awakeLog;
std::vector<std::string> callLog;

void DataProbe::Awake() {
    awakeLog.push_back(name() + " count=" + std::to_string(count) + " peer=" +
                       (peer ? peer->name() : std::string("none")));
}

}  // namespace datatest

using datatest::DataButton;
using datatest::DataProbe;
using datatest::DataTarget;

RAGTAP_COMPONENT(DataProbe, r) {
    r.Field("count", &DataProbe::count).Field("big", &DataProbe::big).Field("speed", &DataProbe::speed);
    r.Field("precise", &DataProbe::precise).Field("flag", &DataProbe::flag).Field("text", &DataProbe::text);
    r.Field("v2", &DataProbe::v2).Field("v3", &DataProbe::v3).Field("q", &DataProbe::q).Field("q4", &DataProbe::q4);
    r.Field("color", &DataProbe::color).Field("tint", &DataProbe::tint).Field("mode", &DataProbe::mode);
    r.Field("list", &DataProbe::list).Field("points", &DataProbe::points).Field("point", &DataProbe::point);
    r.Field("other", &DataProbe::other).Field("peer", &DataProbe::peer).Field("others", &DataProbe::others);
    r.Field("note", &DataProbe::note).Field("prefab", &DataProbe::prefab).Field("stages", &DataProbe::stages);
}

RAGTAP_COMPONENT(DataTarget, r) {
    r.Method("Next", &DataTarget::Next).Method("Push", &DataTarget::Push).Method("Scale", &DataTarget::Scale);
    r.Method("Say", &DataTarget::Say).Method("Pick", &DataTarget::Pick);
}

RAGTAP_COMPONENT(DataButton, r) { r.Field("onClick", &DataButton::onClick); }
