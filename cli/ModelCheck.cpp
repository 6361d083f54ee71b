/*
 * Words the refusal for a module and a file of different models.
 */
#include "cli/ModelCheck.h"

#include "model/TypeCatalogue.h"

namespace {

QString ModelText(int code) {
    const QString name = ModelNameForCode(code);
    return name.isEmpty() ? QStringLiteral("type %1 (no known model)").arg(code)
                          : QStringLiteral("%1 (type %2)").arg(name).arg(code);
}

} // namespace

QString ModelMismatch(const ModuleRecord& module, const ModuleRecord& file) {
    // Only the type codes are compared; records whose ModelName texts differ still agree when
    // their codes are equal.
    if (module.TypeCode == file.TypeCode)
        return {};
    return QStringLiteral("the module is an %1, the file is for an %2")
        .arg(ModelText(module.TypeCode), ModelText(file.TypeCode));
}
