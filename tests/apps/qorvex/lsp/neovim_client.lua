-- Neovim's own client (0.7: vim.lsp.start_client and buf_attach_client)
-- on `qorvex lsp`: it opens a module, writes down the diagnostics and the
-- code lenses the server sends, inserts lines into a procedure without
-- saving, and writes them down again. Run headless; the environment names
-- the server (QORVEX), the project folder (QORVEX_ROOT), the module
-- (QORVEX_FILE), the line to insert at, 0-based (QORVEX_EDIT_LINE), the
-- lines (QORVEX_EDIT_TEXT, separated by "\n") and the file to write
-- (QORVEX_OUT).
local out = {}
local function finish()
  vim.fn.writefile(out, os.getenv('QORVEX_OUT'))
  vim.cmd('qall!')
end

local root = os.getenv('QORVEX_ROOT')
local file = os.getenv('QORVEX_FILE')
local name = vim.fn.fnamemodify(file, ':t')
local client_id = vim.lsp.start_client({
  cmd = { os.getenv('QORVEX'), 'lsp' },
  root_dir = root,
  workspace_folders = { { uri = vim.uri_from_fname(root), name = 'workspace' } },
})
vim.cmd('edit ' .. vim.fn.fnameescape(file))
local bufnr = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(bufnr, client_id)

-- The diagnostics as `qorvex analyse --format warnings` prints its lines;
-- a range that does not hold the procedure's name is said behind its line.
local function diagnostics()
  local lines = {}
  for _, d in ipairs(vim.diagnostic.get(bufnr)) do
    local line = name .. ':' .. (d.lnum + 1) .. ':1: warning: ' .. d.message
    local text = table.concat(
      vim.api.nvim_buf_get_text(bufnr, d.lnum, d.col, d.end_lnum, d.end_col, {}), '\n')
    local procedure = d.message:match('%(([^()]*)%)$')
    if procedure ~= nil and text ~= procedure then
      line = line .. ' <- its range holds "' .. text .. '"'
    end
    if d.source ~= 'qorvex' or d.severity ~= vim.diagnostic.severity.WARN or
        not d.message:find('[' .. tostring(d.code) .. ']', 1, true) then
      line = line .. ' <- source ' .. tostring(d.source) .. ', severity ' ..
        tostring(d.severity) .. ', code ' .. tostring(d.code)
    end
    table.insert(lines, line)
  end
  table.sort(lines)
  return lines
end

-- Each lens as "LINE: TITLE", by line.
local function lenses()
  local answers = vim.lsp.buf_request_sync(bufnr, 'textDocument/codeLens',
    { textDocument = vim.lsp.util.make_text_document_params(bufnr) }, 20000)
  local lines = {}
  local answer = answers and answers[client_id]
  if answer == nil or answer.result == nil then
    return { 'no answer: ' .. vim.inspect(answers) }
  end
  table.sort(answer.result, function(a, b) return a.range.start.line < b.range.start.line end)
  for _, lens in ipairs(answer.result) do
    table.insert(lines, (lens.range.start.line + 1) .. ': ' .. lens.command.title)
  end
  return lines
end

local function write_down(heading)
  table.insert(out, heading)
  table.insert(out, 'diagnostics')
  vim.list_extend(out, diagnostics())
  table.insert(out, 'lenses')
  vim.list_extend(out, lenses())
end

if not vim.wait(20000, function() return #vim.diagnostic.get(bufnr) > 0 end, 20) then
  table.insert(out, 'no diagnostics came')
  return finish()
end
write_down('as saved')

local before = vim.diagnostic.get(bufnr)
local at = tonumber(os.getenv('QORVEX_EDIT_LINE'))
vim.api.nvim_buf_set_lines(bufnr, at, at, false, vim.split(os.getenv('QORVEX_EDIT_TEXT'), '\n'))
if not vim.wait(20000, function() return #vim.diagnostic.get(bufnr) > #before end, 20) then
  table.insert(out, 'no new diagnostic came')
  return finish()
end
write_down('edited, not saved')
if vim.bo[bufnr].modified ~= true then table.insert(out, 'the buffer was saved') end

vim.lsp.stop_client(client_id)
vim.wait(5000, function() return vim.lsp.client_is_stopped(client_id) end, 20)
finish()
