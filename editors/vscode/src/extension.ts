// Starts `qorvex lsp` for the Visual Basic files of the workspace and hands
// it the settings; "Qorvex: Analyse" is carried out by the server, and a
// lens's "Warum?" shows the hover of the procedure's name.
import * as vscode from "vscode";
import {
  LanguageClient,
  LanguageClientOptions,
  ServerOptions,
  TransportKind,
} from "vscode-languageclient/node";

let client: LanguageClient | undefined;

const SOURCES = "**/*.{bas,cls,frm,ctl,dsr,vbp,BAS,CLS,FRM,CTL,DSR,VBP}";

function settings(): object {
  const c = vscode.workspace.getConfiguration("qorvex");
  return {
    qorvex: {
      project: c.get<string>("project", ""),
      encoding: c.get<string>("encoding", "WINDOWS-1252"),
      baseline: c.get<string>("baseline", ""),
      lensColumns: c.get<string[]>("lensColumns", []),
    },
  };
}

export async function activate(context: vscode.ExtensionContext): Promise<void> {
  const command = vscode.workspace.getConfiguration("qorvex").get<string>("path", "qorvex");
  const server: ServerOptions = {
    command,
    args: ["lsp"],
    transport: TransportKind.stdio,
  };
  const options: LanguageClientOptions = {
    documentSelector: [{ scheme: "file", pattern: SOURCES }],
    initializationOptions: settings(),
    synchronize: {
      fileEvents: vscode.workspace.createFileSystemWatcher(
        "**/{*.vbp,*.vbg,*.bas,*.cls,*.frm,*.ctl,*.dsr,.qorvex-limits}"
      ),
    },
  };
  client = new LanguageClient("qorvex", "Qorvex", server, options);

  context.subscriptions.push(
    vscode.commands.registerCommand(
      "qorvex.explain",
      async (uri: string, position: { line: number; character: number }) => {
        const document = await vscode.workspace.openTextDocument(vscode.Uri.parse(uri));
        const editor = await vscode.window.showTextDocument(document);
        const at = new vscode.Position(position.line, position.character);
        editor.selection = new vscode.Selection(at, at);
        await vscode.commands.executeCommand("editor.action.showHover");
      }
    ),
    vscode.workspace.onDidChangeConfiguration((change) => {
      if (change.affectsConfiguration("qorvex") && client) {
        client.sendNotification("workspace/didChangeConfiguration", { settings: settings() });
      }
    })
  );
  await client.start();
}

export async function deactivate(): Promise<void> {
  if (client) await client.stop();
}
