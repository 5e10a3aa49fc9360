-- Neovim's setup for the picture of `qorvex lsp` (tools/lsp_screenshot.sh):
-- its client on the server (QORVEX, QORVEX_ROOT), the module opened, the
-- lenses shown as Neovim shows them, the hover of the procedure on line
-- QORVEX_LINE open.
vim.o.termguicolors = true
vim.o.number = true
vim.cmd('syntax on')
vim.o.background = 'dark'
vim.cmd('colorscheme default')
vim.cmd('highlight NormalFloat guibg=#2d2d30 guifg=#d4d4d4')
vim.cmd('highlight LspCodeLens guifg=#9cdcfe gui=italic')
-- The warning underlines the name and stands in the sign column; its text
-- would hide the lens, which Neovim puts at the end of the header's line.
vim.diagnostic.config({ virtual_text = false, underline = true, signs = true })
local root = os.getenv('QORVEX_ROOT')
local client_id = vim.lsp.start_client({
  cmd = { os.getenv('QORVEX'), 'lsp' },
  root_dir = root,
  workspace_folders = { { uri = vim.uri_from_fname(root), name = 'workspace' } },
})
vim.cmd('edit ' .. vim.fn.fnameescape(os.getenv('QORVEX_FILE')))
vim.bo.filetype = 'vb'
local bufnr = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(bufnr, client_id)
vim.wait(10000, function() return #vim.diagnostic.get(bufnr) > 0 end, 20)
vim.lsp.codelens.refresh()
vim.wait(2000, function() return #vim.lsp.codelens.get(bufnr) > 0 end, 20)
local line = tonumber(os.getenv('QORVEX_LINE'))
vim.api.nvim_win_set_cursor(0, { line, 20 })
vim.cmd('normal! zt')
vim.cmd('normal! 10\25')
vim.lsp.buf.hover()
