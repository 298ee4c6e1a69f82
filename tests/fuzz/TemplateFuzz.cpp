// A template file's bytes as opening it takes them: read, the entries handed to the registered
// design of the file's code without adjusting, and the drawing the main window would then show
// (the sheet, or the reinforcement drawing with its summary). Checks: an opened file names a code
// with a design and a refused one a code without; what was read, written and read again comes
// back the same; and the drawing is whole, every extent finite and ordered, drawn without end.
//
// With VELMORA_FUZZ_SEEDS naming a folder, the target first writes there the saved default
// template of every registered design (tests/fuzz/run.sh seeds each run with them).
#include "DesignRegistry.h"
#include "FuzzCheck.h"
#include "FuzzDesignSetup.h"
#include "FuzzExtent.h"
#include "TemplateFile.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

const DesignRegistry& Registry() { return DesignRegistry::Program(); }

bool HasDesign(int32_t code)
{
    const DesignRegistry::Entry* e = Registry().Find(code);
    return e && e->Built();
}

bool Finite(const Scope& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            return false;
    return true;
}

void CheckWhole(glBlock& b)
{
    for (const glBlock::Element& e : *b.ElementS()) {
        const Scope s = e.entity->GetScope();
        FUZZ_CHECK(Finite(s));
        CheckOrdered(s);
    }
    const Scope s = b.GetScope(false);
    FUZZ_CHECK(Finite(s));
    CheckOrdered(s);
    b.Draw();
}

void WriteSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    for (const DesignRegistry::Entry& e : Registry().Entries()) {
        if (!e.Built())
            continue;
        const QStringList values = e.makeSub ? e.makeSub()->GetValue() : e.makeReb()->GetValue();
        QFile f(QDir(folder).filePath(QStringLiteral("%1-default.STU").arg(e.code)));
        if (f.open(QIODevice::WriteOnly))
            f.write(TemplateFile::Write(e.code, values));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return InitializeDesignTarget(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietDesigns();
    using O = TemplateFile::Result::Outcome;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TemplateFile::Result r = TemplateFile::Read(bytes, HasDesign);
    switch (r.outcome) {
    case O::Ignored: return 0;
    case O::NotFound: FUZZ_CHECK(size == 0 || size >= 720896); return 0;
    case O::WrongFormat: FUZZ_CHECK(r.code >= 300 && r.code <= 1100 && !HasDesign(r.code)); return 0;
    case O::Opened: break;
    }
    FUZZ_CHECK(HasDesign(r.code));

    // Saved again, the file opens into the same design with as many entries; once in the code
    // page, the entries come back exactly.
    const TemplateFile::Result again = TemplateFile::Read(TemplateFile::Write(r.code, r.entries), HasDesign);
    FUZZ_CHECK(again.outcome == O::Opened && again.code == r.code && again.entries.size() == r.entries.size());
    FUZZ_CHECK(TemplateFile::Read(TemplateFile::Write(again.code, again.entries), HasDesign).entries == again.entries);

    const DesignRegistry::Entry& e = *Registry().Find(r.code);
    if (e.kind == DesignRegistry::Kind::Substructure) {
        const SubStrPtr d = e.makeSub();
        d->SetValue(r.entries, false);
        CheckWhole(*d->DrawStructure(std::nullopt, QString()));
    } else {
        const RebStrPtr d = e.makeReb();
        d->SetValue(r.entries, false);
        CheckWhole(*d->Draw(false, std::nullopt));
        d->GetRebInfo();
    }
    return 0;
}
