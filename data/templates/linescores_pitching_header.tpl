<table class="data">
<tr><th class="l">[%Team]</th><th class="l"></th><th>IP</th><th>H</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>HR</th><th>PI</th><th>PS</th><th>ERA</th></tr>