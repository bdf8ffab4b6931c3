<table class="grid" cellspacing="0" cellpadding="1">
