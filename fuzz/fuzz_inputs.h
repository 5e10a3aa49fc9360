// Entry points that feed arbitrary bytes through the loader and the engine as
// a user's files would reach them. The fuzz targets call them with libFuzzer's
// inputs; the regression tests call them with the inputs that once failed.
// Each returns normally for any input; a fault ends the process (sanitizer
// report or a broken invariant's abort).
#pragma once

#include <string_view>

namespace qorvex::fuzz {

// The bytes as a .vbp and as a .vbg, each loaded through the loader's entry,
// in a folder beside a module and a project file they can name.
void LoadProjectFiles(std::string_view bytes);

// The bytes decoded as a component file and read into its code module: hidden
// header, designer blocks, conditional compilation, procedures and members.
void ReadModuleFile(std::string_view bytes);

// The bytes as text: the scanning primitives held to plain definitions of
// what they find, then each line through the procedure text and the
// statement classifier as a procedure body's lines go.
void ScanStatements(std::string_view bytes);

// The bytes as the one module of a project, measured by `qorvex analyse` in
// this process, in an output format chosen by the input's size.
void AnalyseModule(std::string_view bytes);

// The bytes as an editor's input to the language server: frames, messages,
// and the server's handling of them (without measuring).
void ReadLspMessages(std::string_view bytes);

// The bytes as a limits file's text, read into limits.
void ReadLimitsText(std::string_view bytes);

// The bytes as a baseline's text, read, written and read again.
void ReadBaselineText(std::string_view bytes);

// The bytes as two baselines (the first byte says where the second begins)
// compared by `qorvex diff` in this process.
void DiffBaselineTexts(std::string_view bytes);

}  // namespace qorvex::fuzz
