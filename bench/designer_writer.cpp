// Hidden headers as the Visual Basic 6 IDE saves them: designer properties
// indented by three blanks per level, names padded to sixteen characters.
#include "bench/designer_writer.h"

#include <string_view>

namespace qorvex::bench {
namespace {

// Builds the part of a component file that precedes its code, appending to one string.
// WriteHiddenHeader chooses by component kind: a module gets a single attribute, a class a fixed
// block, and the rest a designer block written through Designer, which tracks the nesting level.
// WriteControl walks the planned controls by parent index and shares one tab counter, so the
// plan's order decides both the order of blocks and the tab numbers. Each opened block must be
// closed again, because the level sets the indentation of the lines after it.
constexpr std::string_view kComctlObject =
    "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"";
constexpr std::string_view kFontGuid = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}";

// Keeps a reference to the caller's string, which must outlive it. Nothing is closed on
// destruction: the caller pairs Begin with End and BeginProperty with EndProperty.
class Designer {
 public:
  explicit Designer(std::string& out) : out_(out) {}

  void Line(std::string_view text) {
    out_.append(static_cast<size_t>(level_) * 3, ' ');
    out_.append(text);
    out_.append("\r\n");
  }
  void Property(std::string_view name, std::string_view value) {
    out_.append(static_cast<size_t>(level_) * 3, ' ');
    out_.append(name);
    // "Caption" has 7 characters and gets 9 blanks, so values line up at the same column. A name
    // of 16 or more gets no padding and the equals sign follows at once.
    if (name.size() < 16) out_.append(16 - name.size(), ' ');
    out_.append("=   ");
    out_.append(value);
    out_.append("\r\n");
  }
  // A literal 0 lands here too: int to long is a standard conversion, which is preferred over
  // building a string_view.
  void Property(std::string_view name, long value) { Property(name, std::to_string(value)); }
  void Begin(std::string_view type, std::string_view name) {
    // The IDE writes a blank after the control's name.
    Line(std::string("Begin ") + std::string(type) + " " + std::string(name) + " ");
    ++level_;
  }
  void BeginProperty(std::string_view what) {
    Line(std::string("BeginProperty ") + std::string(what) + " ");
    ++level_;
  }
  void EndProperty() {
    // The level drops before the line is written, so that the closing word stands in the column of
    // its opening line.
    --level_;
    Line("EndProperty");
  }
  void End() {
    --level_;
    Line("End");
  }

  void Font() {
    BeginProperty(std::string("Font ") + std::string(kFontGuid));
    Property("Name", "\"MS Sans Serif\"");
    Property("Size", "8.25");
    Property("Charset", 0);
    Property("Weight", 400);
    Property("Underline", "0   'False");
    Property("Italic", "0   'False");
    Property("Strikethrough", "0   'False");
    EndProperty();
  }

  // Position properties in the IDE's alphabetical order; `text` is the
  // Text property of a text box, which sorts between them.
  void Placement(long index, long tab, std::string_view text) {
    // Controls fill columns of twelve: index 13 is in the second column, second row, at Left 120 +
    // 1800 = 1920 and Top 120 + 420 = 540.
    const long top = 120 + (index % 12) * 420;
    Property("Height", 315);
    Property("Left", 120 + (index / 12) * 1800);
    Property("TabIndex", tab);
    if (!text.empty()) Property("Text", text);
    Property("Top", top);
    Property("Width", 1575);
  }

 private:
  std::string& out_;
  int level_ = 0;
};

// Writes the control and, before its End line, all its descendants. `tab` is a reference, so
// numbering runs on through the nested calls.
void WriteControl(Designer& d, const ModulePlan& module, size_t index, long& tab) {
  const ControlPlan& control = module.controls[index];
  const std::string_view type = control.type;
  d.Begin(type, control.name);
  const long i = static_cast<long>(index);
  // Menus get neither a position nor a tab number and leave the counter alone. Names other than
  // the two tested take the last caption.
  if (type == "VB.Menu") {
    d.Property("Caption", control.name == "mnuFile"       ? "\"&Datei\""
                          : control.name == "mnuFileOpen" ? "\"\xD6&" "ffnen...\""
                                                          : "\"&Beenden\"");
    if (control.name == "mnuFileOpen") d.Property("Shortcut", "^O");
  } else if (type == "MSComctlLib.StatusBar") {
    d.Property("Align", "2  'Align Bottom");
    d.Property("Height", 375);
    d.Property("Left", 0);
    d.Property("TabIndex", tab++);
    d.Property("Top", 5025);
    d.Property("Width", 7200);
    d.Property("_ExtentX", 12700);
    d.Property("_ExtentY", 661);
    d.Property("_Version", 393216);
    d.BeginProperty("Panels {8E3867A5-8586-11D1-B16A-00C0F0283628}");
    d.Property("NumPanels", 2);
    d.BeginProperty("Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628}");
    d.Property("AutoSize", 1);
    d.Property("Object.Width", 9000);
    d.Property("Text", "\"Bereit\"");
    d.EndProperty();
    d.BeginProperty("Panel2 {8E3867AB-8586-11D1-B16A-00C0F0283628}");
    d.Property("Style", 6);
    d.EndProperty();
    d.EndProperty();
  } else if (type == "MSComctlLib.ListView") {
    d.Property("Height", 2895);
    d.Property("Left", 3720);
    d.Property("TabIndex", tab++);
    d.Property("Top", 120);
    d.Property("Width", 3375);
    d.Property("_ExtentX", 5953);
    d.Property("_ExtentY", 5106);
    d.Property("View", 3);
    d.Property("LabelWrap", "-1  'True");
    d.Property("HideSelection", "-1  'True");
    d.Property("_Version", 393217);
    d.Property("ForeColor", -2147483640);
    d.Property("BackColor", -2147483643);
    d.Property("BorderStyle", 1);
    d.Property("Appearance", 1);
    d.Font();
    d.Property("NumItems", 2);
    d.BeginProperty("ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}");
    d.Property("Text", "\"Name\"");
    d.Property("Object.Width", 2540);
    d.EndProperty();
    d.BeginProperty("ColumnHeader(2) {BDD1F052-858B-11D1-B16A-00C0F0283628}");
    d.Property("SubItemIndex", 1);
    d.Property("Text", "\"Wert\"");
    d.Property("Object.Width", 2540);
    d.EndProperty();
  } else if (type == "VB.Frame") {
    d.Property("Caption", "\"Gruppe " + std::to_string(i + 1) + "\"");
    d.Property("Height", 1695);
    d.Property("Left", 120);
    d.Property("TabIndex", tab++);
    d.Property("Top", 120 + (i % 12) * 420);
    d.Property("Width", 3375);
  } else {
    // The remaining types share Placement; the tests before it only add what one type needs. A
    // type that none of them names still gets its position and tab number.
    if (type == "VB.CommandButton") d.Property("Caption", "\"&OK " + std::to_string(i + 1) + "\"");
    if (type == "VB.Label") {
      d.Property("AutoSize", "-1  'True");
      d.Property("Caption", "\"Bezeichnung: " + std::to_string(i + 1) + "\"");
    }
    if (type == "VB.CheckBox") {
      d.Property("Caption", "\"Option " + std::to_string(i + 1) + "\"");
      d.Property("Value", "1  'Checked");
    }
    if (type == "VB.ComboBox") d.Property("Style", "2  'Dropdown List");
    // Only a text box passes a text, its own name in quotes; the empty string makes Placement
    // leave the property out. The temporary string lives until the call returns, so the view on it
    // stays valid.
    d.Placement(i, tab++, type == "VB.TextBox" ? "\"" + control.name + "\"" : std::string());
  }
  // The search starts after `index`, so a parent must stand before its children in the plan. The
  // index grows with every nested call, which also bounds the recursion.
  for (size_t k = index + 1; k < module.controls.size(); ++k) {
    if (module.controls[k].parent == static_cast<int>(index)) WriteControl(d, module, k, tab);
  }
  d.End();
}

void WriteAttributes(const ModulePlan& module, bool creatable, bool predeclared, std::string& out) {
  out += "Attribute VB_Name = \"" + module.name + "\"\r\n";
  out += "Attribute VB_GlobalNameSpace = False\r\n";
  out += creatable ? "Attribute VB_Creatable = True\r\n" : "Attribute VB_Creatable = False\r\n";
  out += predeclared ? "Attribute VB_PredeclaredId = True\r\n" : "Attribute VB_PredeclaredId = False\r\n";
  out += "Attribute VB_Exposed = False\r\n";
}

}  // namespace

void WriteHiddenHeader(const ModulePlan& module, std::string& out) {
  switch (module.kind) {
    case ComponentKind::kModule:
      out += "Attribute VB_Name = \"" + module.name + "\"\r\n";
      return;
    case ComponentKind::kClass:
      out += "VERSION 1.0 CLASS\r\n";
      out += "BEGIN\r\n";
      out += "  MultiUse = -1  'True\r\n";
      out += "  Persistable = 0  'NotPersistable\r\n";
      out += "  DataBindingBehavior = 0  'vbNone\r\n";
      out += "  DataSourceBehavior  = 0  'vbNone\r\n";
      out += "  MTSTransactionMode  = 0  'NotAnMTSObject\r\n";
      out += "END\r\n";
      WriteAttributes(module, true, false, out);
      return;
    // Every kind not handled above is written as a designer file, with the differences chosen by
    // the two flags below.
    default:
      break;
  }
  const bool user_control = module.kind == ComponentKind::kUserControl;
  const bool mdi = module.kind == ComponentKind::kMdiForm;
  out += "VERSION 5.00\r\n";
  if (!user_control) {
    out += kComctlObject;
    out += "\r\n";
  }
  Designer d(out);
  d.Begin(user_control ? "VB.UserControl" : mdi ? "VB.MDIForm" : "VB.Form", module.name);
  if (mdi) d.Property("BackColor", "&H8000000C&");
  // The literal is split because a hex escape takes in all hex digits that follow, and "be" would
  // be read as part of it. The byte is a single-byte u-umlaut, not UTF-8.
  if (!user_control) d.Property("Caption", "\"" + module.stem + " \xFC" "bersicht\"");
  d.Property("ClientHeight", 5400);
  d.Property("ClientLeft", 60);
  d.Property("ClientTop", 345);
  d.Property("ClientWidth", 7200);
  if (!user_control) d.Property("LinkTopic", mdi ? "\"MDIForm1\"" : "\"Form1\"");
  if (!mdi) {
    d.Property("ScaleHeight", 5400);
    d.Property("ScaleWidth", 7200);
  }
  if (!user_control) d.Property("StartUpPosition", "3  'Windows Default");
  if (module.kind == ComponentKind::kForm) d.Font();
  long tab = 0;
  for (size_t k = 0; k < module.controls.size(); ++k) {
    // Only controls without a parent start here; the others are reached through their parents, so
    // none is written twice.
    if (module.controls[k].parent < 0) WriteControl(d, module, k, tab);
  }
  d.End();
  // A user control is creatable and not predeclared, as a class is; forms are the reverse.
  WriteAttributes(module, user_control, !user_control, out);
}

}  // namespace qorvex::bench
