// The report page's behaviour: builds the tables, the findings, the coupling
// heat map, the histogram and the "Warum?" lists from the page's data, which
// the page carries as JSON in a script element that never runs. Every text of
// the data reaches the page through textContent or setAttribute, never as
// markup, so a name cannot turn into code.
'use strict';
(function () {
  const SVG = 'http://www.w3.org/2000/svg';
  // Rows a table shows at once: a project of tens of thousands of procedures
  // is shown a page at a time, so the page builds a few thousand nodes, not
  // half a million.
  const PAGE_ROWS = 200;

  function el(tag, attrs, text) {
    const node = document.createElement(tag);
    for (const name in attrs || {}) node.setAttribute(name, attrs[name]);
    if (text !== undefined) node.textContent = text;
    return node;
  }
  function svg(tag, attrs, text) {
    const node = document.createElementNS(SVG, tag);
    for (const name in attrs || {}) node.setAttribute(name, String(attrs[name]));
    if (text !== undefined) node.textContent = text;
    return node;
  }
  function count(n) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '.'); }

  // Tabs as the ARIA pattern has them: arrows move between them, Home and End
  // go to the ends, the chosen tab alone is in the tab order.
  function makeTabs(container, entries) {
    const list = el('div', { role: 'tablist', class: 'tabs' });
    const panels = [];
    const tabs = entries.map(function (entry, i) {
      const id = container.id + '-' + entry.key;
      const tab = el('button', { role: 'tab', id: id + '-tab', 'aria-controls': id,
                                 type: 'button', 'data-key': entry.key }, entry.title);
      const panel = el('div', { role: 'tabpanel', id: id, 'aria-labelledby': id + '-tab',
                                class: 'panel', tabindex: '0' });
      panel.appendChild(el('h2', { class: 'print-title' }, entry.title));
      panels.push(panel);
      tab.addEventListener('click', function () { choose(i, false); });
      tab.addEventListener('keydown', function (event) {
        const keys = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: entries.length - 1 };
        if (!(event.key in keys)) return;
        event.preventDefault();
        choose((keys[event.key] + entries.length) % entries.length, true);
      });
      list.appendChild(tab);
      return tab;
    });
    const built = [];
    function choose(i, focus) {
      tabs.forEach(function (tab, k) {
        tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
        tab.tabIndex = k === i ? 0 : -1;
        panels[k].hidden = k !== i;
      });
      if (!built[i]) { built[i] = true; entries[i].build(panels[i]); }
      if (focus) tabs[i].focus();
    }
    container.appendChild(list);
    panels.forEach(function (panel) { container.appendChild(panel); });
    // A link may name a part: report.html#kopplung.
    const named = entries.findIndex(function (entry) { return '#' + entry.key === location.hash; });
    choose(Math.max(named, 0), false);
    // Printing shows every part, so each is built before the page prints.
    window.addEventListener('beforeprint', function () {
      entries.forEach(function (entry, i) {
        if (!built[i]) { built[i] = true; entry.build(panels[i]); }
      });
    });
    return { choose: choose, keys: entries.map(function (e) { return e.key; }) };
  }

  // One result table: its header buttons sort as the tool window's headers
  // do, by the ranks the page carries (equal cells share a rank), keeping the
  // present order among equal cells.
  function ResultTable(parent, project, t, why) {
    const table = project.report.tables[t];
    const ranks = project.ranks[t];
    const over = {};
    (project.over[t] || []).forEach(function (o) { over[o[0] + ':' + o[1]] = o[2]; });
    const order = table.rows.map(function (_, r) { return r; });
    let sortKey = 0, sortOrder = 0, sorted = false, page = 0;

    const wrap = el('div', { class: 'table-wrap' });
    const grid = el('table', { class: 'result', 'data-table': table.caption });
    const head = el('thead');
    const headRow = el('tr');
    const buttons = table.columns.map(function (column, c) {
      const th = el('th', { scope: 'col', class: column.alignment === 'right' ? 'num' : 'text' });
      const button = el('button', { type: 'button', 'data-column': String(c) }, column.title);
      button.addEventListener('click', function () { sortBy(c); });
      th.appendChild(button);
      headRow.appendChild(th);
      return button;
    });
    if (why) headRow.appendChild(el('th', { scope: 'col', class: 'why' }, 'Warum?'));
    head.appendChild(headRow);
    grid.appendChild(head);
    const body = el('tbody');
    grid.appendChild(body);
    wrap.appendChild(grid);
    const pager = el('div', { class: 'pager' });
    const back = el('button', { type: 'button' }, 'Zurück');
    const shown = el('span', { class: 'shown', 'aria-live': 'polite' });
    const next = el('button', { type: 'button' }, 'Weiter');
    back.addEventListener('click', function () { page -= 1; render(); });
    next.addEventListener('click', function () { page += 1; render(); });
    pager.appendChild(back);
    pager.appendChild(shown);
    pager.appendChild(next);
    parent.appendChild(pager);
    parent.appendChild(wrap);

    function sortBy(c) {
      if (sortKey === c && sorted) sortOrder = 1 - sortOrder;
      else { sortKey = c; sortOrder = 0; }
      sorted = true;
      const rank = ranks[c];
      order.sort(sortOrder === 0 ? function (a, b) { return rank[a] - rank[b]; }
                                 : function (a, b) { return rank[b] - rank[a]; });
      buttons.forEach(function (button, k) {
        const th = button.parentNode;
        if (k === sortKey) th.setAttribute('aria-sort', sortOrder === 0 ? 'ascending' : 'descending');
        else th.removeAttribute('aria-sort');
      });
      page = 0;
      render();
    }

    function render() {
      const pages = Math.max(1, Math.ceil(order.length / PAGE_ROWS));
      page = Math.min(Math.max(page, 0), pages - 1);
      const first = page * PAGE_ROWS;
      const last = Math.min(order.length, first + PAGE_ROWS);
      const rows = document.createDocumentFragment();
      for (let k = first; k < last; ++k) {
        const r = order[k];
        const tr = el('tr', { 'data-row': String(r) });
        table.rows[r].forEach(function (cell, c) {
          const td = el('td', { class: table.columns[c].alignment === 'right' ? 'num' : 'text' }, cell);
          const limit = over[r + ':' + c];
          if (limit !== undefined) {
            td.classList.add('over');
            td.setAttribute('title', 'über dem Grenzwert ' + limit);
          }
          tr.appendChild(td);
        });
        if (why) {
          const td = el('td', { class: 'why' });
          if (why.has(r)) {
            const open = el('button', { type: 'button', class: 'why-open' }, 'Warum?');
            open.addEventListener('click', function () { why.show(r, open); });
            td.appendChild(open);
          }
          tr.appendChild(td);
        }
        rows.appendChild(tr);
      }
      body.replaceChildren(rows);
      shown.textContent = order.length === 0 ? 'keine Zeilen'
        : 'Zeilen ' + count(first + 1) + '–' + count(last) + ' von ' + count(order.length);
      back.disabled = page === 0;
      next.disabled = page >= pages - 1;
      back.hidden = next.hidden = pages === 1;
    }
    render();
  }

  // "Warum?": the calls, reads and writes behind a procedure's FanOut and
  // InfoFlow, in a dialog opened from its row.
  function WhyLists(project, dialog) {
    const lists = project.why;
    const procedures = project.kinds.indexOf('procedures');
    const rows = procedures < 0 ? [] : project.report.tables[procedures].rows;
    const flows = { has: function (r) { return Boolean(lists[r]); } };
    const modules = project.matrix ? project.matrix.modules : [];
    // [name, line, kind index, module index] as the lists show them.
    function shown(ref) {
      return [ref[0], ref[1], project.reference_kinds[ref[2]] || '', ref[3] >= 0 ? modules[ref[3]] : ''];
    }
    flows.show = function (r, opener) {
      const w = lists[r];
      const row = rows[r];
      dialog.replaceChildren();
      dialog.appendChild(el('h2', {}, row[0] + '.' + row[1]));
      const writes = w.writes.length + (w.result ? 1 : 0);
      const groups = [
        ['Aufrufe: ' + w.calls.length + ' (FanOut)', w.calls.map(shown)],
        ['Gelesen: ' + w.reads.length + ' Namen (DataIn)', w.reads.map(shown)],
        ['Geschrieben: ' + writes + ' Namen (DataOut; ein geschriebener Parameter ist ByRef)',
         w.writes.map(shown).concat(w.result ? [['(Funktionsergebnis)', w.result, 'schreibt Parameter', row[0]]] : [])],
      ];
      groups.forEach(function (group, g) {
        dialog.appendChild(el('h3', {}, group[0]));
        if (group[1].length === 0) return;
        const list = el('table', { class: 'why-list', 'data-group': ['calls', 'reads', 'writes'][g] });
        const head = el('tr');
        ['Name', 'Zeile', 'Art', 'Modul'].forEach(function (title) {
          head.appendChild(el('th', { scope: 'col' }, title));
        });
        list.appendChild(head);
        group[1].forEach(function (ref) {
          const tr = el('tr');
          ref.forEach(function (cell, c) {
            tr.appendChild(el('td', { class: c === 1 ? 'num' : 'text' }, String(cell)));
          });
          list.appendChild(tr);
        });
        dialog.appendChild(list);
      });
      dialog.appendChild(el('p', {}, 'FanOut = ' + w.calls.length + ' Aufrufe. InfoFlow = DataIn × DataOut = '
        + w.reads.length + ' × ' + writes + ' = ' + (w.reads.length * writes) + '.'));
      const close = el('button', { type: 'button', class: 'close' }, 'Schließen');
      close.addEventListener('click', function () { dialog.close(); });
      dialog.appendChild(close);
      dialog.onclose = function () { if (opener) opener.focus(); };
      dialog.showModal();
      close.focus();
    };
    return flows;
  }

  function Findings(parent, project) {
    const findings = project.report.findings;
    if (!findings) { parent.appendChild(el('p', {}, 'Keine Grenzwerte gesetzt.')); return; }
    if (findings.length === 0) { parent.appendChild(el('p', {}, 'Keine Befunde.')); return; }
    const wrap = el('div', { class: 'table-wrap' });
    const list = el('table', { class: 'findings' });
    const head = el('tr');
    ['Datei', 'Zeile', 'Spalte', 'Modul', 'Prozedur', 'Wert', 'Grenzwert', ''].forEach(function (t) {
      head.appendChild(el('th', { scope: 'col' }, t));
    });
    list.appendChild(head);
    findings.forEach(function (f) {
      const tr = el('tr');
      [f.file, f.line, f.rule, f.module, f.procedure || '', f.value, f.limit,
       f.suppressed ? 'unterdrückt' : ''].forEach(function (cell, c) {
        tr.appendChild(el('td', { class: c === 1 || c === 5 || c === 6 ? 'num' : 'text' },
                          cell === null || cell === undefined ? '' : String(cell)));
      });
      list.appendChild(tr);
    });
    wrap.appendChild(list);
    parent.appendChild(wrap);
  }

  // The coupling matrix as a heat map in the grouped order: row "uses",
  // column "is used by", each group of modules that use each other framed.
  function Coupling(parent, project) {
    const m = project.matrix;
    if (!m) { parent.appendChild(el('p', {}, 'Keine Module.')); return; }
    const n = m.order.length;
    const cell = n > 120 ? 6 : 16;
    const labels = n > 120 ? 0 : 10 + 7 * m.modules.reduce(function (w, name) {
      return Math.max(w, Math.min(name.length, 30));
    }, 0);
    const place = [];
    m.order.forEach(function (module, k) { place[module] = k; });
    let most = 1;
    m.cells.forEach(function (c) { most = Math.max(most, c[2]); });
    const size = labels + n * cell + 1;
    const map = svg('svg', { class: 'heatmap', width: size, height: size,
                             viewBox: '0 0 ' + size + ' ' + size, role: 'img',
                             'aria-label': 'Kopplungsmatrix' });
    const inCycle = {};
    m.cycles.forEach(function (cycle) { cycle.forEach(function (module) { inCycle[module] = true; }); });
    if (labels > 0) {
      m.order.forEach(function (module, k) {
        const name = m.modules[module];
        const bold = inCycle[module] ? ' cycle' : '';
        map.appendChild(svg('text', { x: labels - 4, y: labels + k * cell + cell - 4,
                                      class: 'row-label' + bold, 'text-anchor': 'end' }, name));
        map.appendChild(svg('text', { x: 0, y: 0, class: 'column-label' + bold,
          transform: 'translate(' + (labels + k * cell + cell - 4) + ',' + (labels - 4) + ') rotate(-90)' },
          name));
      });
    }
    map.appendChild(svg('rect', { x: labels, y: labels, width: n * cell, height: n * cell,
                                  class: 'grid' }));
    m.cells.forEach(function (c) {
      const share = c[2] / most;
      const light = Math.round(95 - 55 * share);
      const rect = svg('rect', { x: labels + place[c[1]] * cell, y: labels + place[c[0]] * cell,
                                 width: cell, height: cell, fill: 'hsl(0, 80%, ' + light + '%)',
                                 class: 'cell', 'data-from': m.modules[c[0]],
                                 'data-to': m.modules[c[1]], 'data-count': c[2] });
      rect.appendChild(svg('title', {}, m.modules[c[0]] + ' → ' + m.modules[c[1]] + ': ' + c[2]));
      map.appendChild(rect);
    });
    m.cycles.forEach(function (cycle) {
      const first = Math.min.apply(null, cycle.map(function (module) { return place[module]; }));
      map.appendChild(svg('rect', { x: labels + first * cell, y: labels + first * cell,
                                    width: cycle.length * cell, height: cycle.length * cell,
                                    class: 'frame' }));
    });
    parent.appendChild(el('p', {}, 'Zeile: verwendet, Spalte: wird verwendet von; eine Zelle zählt die '
      + 'Verweise aus dem Code des Zeilenmoduls auf Namen des Spaltenmoduls.'));
    const wrap = el('div', { class: 'chart-wrap' });
    wrap.appendChild(map);
    parent.appendChild(wrap);
    parent.appendChild(el('h3', {}, m.cycles.length === 0 ? 'Keine Zyklen'
                                                          : 'Zyklen: ' + m.cycles.length));
    const list = el('ul', { class: 'cycles' });
    m.cycles.forEach(function (cycle) {
      list.appendChild(el('li', {}, cycle.map(function (module) { return m.modules[module]; }).join(', ')));
    });
    parent.appendChild(list);
  }

  // The least of 1, 2, 5, 10, 20, 50, ... that covers `span` values in
  // `parts` steps, as the desktop host's histogram has its bars.
  function roundStep(span, parts) {
    for (let decade = 1; ; decade *= 10) {
      for (const step of [1, 2, 5]) if (step * decade * parts >= span) return step * decade;
    }
  }

  function Distribution(parent, project) {
    const procedures = project.kinds.indexOf('procedures');
    if (procedures < 0) { parent.appendChild(el('p', {}, 'Die Tabelle „Prozeduren“ ist nicht im Bericht.')); return; }
    const table = project.report.tables[procedures];
    const columns = [];
    table.columns.forEach(function (column, c) {
      if (column.alignment === 'right') columns.push(c);
    });
    const mccabe = columns.findIndex(function (c) { return table.columns[c].title === 'McCabe'; });
    if (mccabe > 0) columns.unshift(columns.splice(mccabe, 1)[0]);
    const label = el('label', {}, 'Spalte ');
    const choice = el('select', { class: 'column-choice' });
    columns.forEach(function (c) { choice.appendChild(el('option', { value: String(c) }, table.columns[c].title)); });
    label.appendChild(choice);
    parent.appendChild(label);
    const wrap = el('div', { class: 'chart-wrap' });
    parent.appendChild(wrap);
    function draw() {
      const c = Number(choice.value);
      const title = table.columns[c].title;
      const limit = project.limits[title];
      const values = [];
      let empty = 0;
      table.values.forEach(function (row) {
        if (typeof row[c] === 'number') values.push(row[c]); else ++empty;
      });
      wrap.replaceChildren();
      if (values.length === 0) { wrap.appendChild(el('p', {}, 'Keine Werte.')); return; }
      let least = values[0], greatest = values[0];
      values.forEach(function (v) { least = Math.min(least, v); greatest = Math.max(greatest, v); });
      const width = roundStep(greatest - least + 1, 20);
      const first = Math.floor(least / width) * width;
      const bins = [];
      for (let low = first; low <= greatest; low += width) bins.push({ low: low, high: low + width - 1, within: 0, above: 0 });
      values.forEach(function (v) {
        const bin = bins[Math.floor((v - first) / width)];
        if (limit !== undefined && v > limit) ++bin.above; else ++bin.within;
      });
      if (empty > 0) bins.push({ label: 'ohne Wert', within: empty, above: 0 });
      const tallest = bins.reduce(function (h, b) { return Math.max(h, b.within + b.above); }, 1);
      const barWidth = 28, height = 200, left = 40, bottom = 40;
      const chart = svg('svg', { class: 'histogram', width: left + bins.length * barWidth + 10,
                                 height: height + bottom + 10, role: 'img',
                                 'aria-label': 'Verteilung von ' + title });
      const y = function (n) { return 10 + height - n / tallest * height; };
      bins.forEach(function (bin, k) {
        const x = left + k * barWidth;
        const name = bin.label || (bin.low === bin.high ? String(bin.low) : bin.low + '–' + bin.high);
        if (bin.within > 0) {
          const bar = svg('rect', { x: x + 2, y: y(bin.within), width: barWidth - 4,
                                    height: y(0) - y(bin.within), class: 'bar' });
          bar.appendChild(svg('title', {}, name + ': ' + bin.within));
          chart.appendChild(bar);
        }
        if (bin.above > 0) {
          const bar = svg('rect', { x: x + 2, y: y(bin.within + bin.above), width: barWidth - 4,
                                    height: y(bin.within) - y(bin.within + bin.above), class: 'bar above' });
          bar.appendChild(svg('title', {}, name + ' über dem Grenzwert: ' + bin.above));
          chart.appendChild(bar);
        }
        chart.appendChild(svg('text', { x: x + barWidth / 2, y: height + 26, class: 'axis',
                                        'text-anchor': 'middle' }, bin.label ? '–' : name));
      });
      chart.appendChild(svg('line', { x1: left, y1: y(0), x2: left + bins.length * barWidth, y2: y(0), class: 'axis-line' }));
      chart.appendChild(svg('text', { x: left - 6, y: y(tallest) + 4, class: 'axis', 'text-anchor': 'end' }, String(tallest)));
      if (limit !== undefined && limit >= first && limit < first + bins.filter(function (b) { return !b.label; }).length * width) {
        const x = left + ((limit - first + 1) / width) * barWidth;
        chart.appendChild(svg('line', { x1: x, y1: 10, x2: x, y2: y(0), class: 'limit' }));
        chart.appendChild(svg('text', { x: x + 4, y: 20, class: 'axis' }, 'Grenzwert ' + limit));
      }
      wrap.appendChild(chart);
      if (empty > 0) wrap.appendChild(el('p', {}, '„ohne Wert“: ' + empty + ' Prozeduren ohne Wert in ' + title + '.'));
    }
    choice.addEventListener('change', draw);
    draw();
  }

  function Project(root, project, p) {
    const section = el('section', { class: 'project', id: 'projekt-' + p });
    const report = project.report;
    section.appendChild(el('h1', {}, 'Projekt: ' + report.project + ' (' + report.path + ')'));
    const s = report.summary;
    if (s) {
      section.appendChild(el('p', { class: 'summary' }, count(s.modules) + ' Module, '
        + count(s.procedures) + ' Prozeduren, ' + count(s.lines_of_code) + ' Codezeilen, '
        + count(s.warnings) + ' Warnungen, ' + count(s.findings) + ' Befunde, '
        + count(s.suppressed) + ' unterdrückt'));
    }
    const tabs = el('div', { class: 'tab-set', id: 'p' + p });
    section.appendChild(tabs);
    root.appendChild(section);
    const dialog = el('dialog', { class: 'why-dialog', 'aria-label': 'Warum?' });
    section.appendChild(dialog);
    const why = WhyLists(project, dialog);
    const keys = { procedures: 'prozeduren', averages: 'mittelwerte', modules: 'module' };
    const entries = report.tables.map(function (table, t) {
      const kind = project.kinds[t];
      return { key: keys[kind], title: table.caption,
               build: function (panel) { ResultTable(panel, project, t, kind === 'procedures' ? why : null); } };
    });
    entries.push({ key: 'befunde', title: 'Befunde', build: function (panel) { Findings(panel, project); } });
    entries.push({ key: 'kopplung', title: 'Kopplung', build: function (panel) { Coupling(panel, project); } });
    entries.push({ key: 'verteilung', title: 'Verteilung', build: function (panel) { Distribution(panel, project); } });
    makeTabs(tabs, entries);
  }

  const projects = JSON.parse(document.getElementById('qorvex-data').textContent);
  const root = document.getElementById('qorvex-report');
  projects.forEach(function (project, p) { Project(root, project, p); });
  document.title = 'Qorvex: ' + projects.map(function (p) { return p.report.project; }).join(', ');
  document.body.setAttribute('data-ready', 'true');
})();
