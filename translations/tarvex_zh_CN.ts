<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Tarvex</name>
    <message>
        <source>qrc:/help/help_en.html</source>
        <comment>the help document</comment>
        <translation>qrc:/help/help_zh.html</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source> (not connected)</source>
        <translation>（未连接）</translation>
    </message>
    <message>
        <source> for the %2 of version %1</source>
        <translation>（%2，版本 %1）</translation>
    </message>
    <message>
        <source> for version %1</source>
        <translation>（版本 %1）</translation>
    </message>
    <message>
        <source> with mode %1</source>
        <translation>，权限 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>PortDetailTexts::WithAdvice</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1组</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>ExchangeWhereTexts::KindAndBlock</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2: %3 does not fit %4 .. %5; nothing was sent.</source>
        <translation>%1 %2：%3 超出 %4 .. %5 的范围，没有发送。</translation>
    </message>
    <message>
        <source>%1, %2: %3 must not be negative; nothing was sent.</source>
        <translation>%1 %2：%3 不能为负数，没有发送。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>PortDetailTexts::FullStop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>PortDetailTexts::Colon</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes written</source>
        <translation>%1：%3个字节只写入了%2个</translation>
    </message>
    <message>
        <source>%1: none of the %2 bytes was written</source>
        <translation>%1：%2个字节一个也没有写入</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于...(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Beckon</source>
        <translation>召唤(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>卡号(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>内容(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Frame log</source>
        <translation>帧记录(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Line rate (leaves the protocol's timing)</source>
        <translation>线路速率（脱离协议时序）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Operate</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>读取(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1组</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1位停止位</translation>
    </message>
    <message>
        <source>1,10,100,1000</source>
        <translation>1,10,100,1000</translation>
    </message>
    <message>
        <source>1,2,4,8</source>
        <translation>1,2,4,8</translation>
    </message>
    <message>
        <source>1,2,5,10</source>
        <translation>1,2,5,10</translation>
    </message>
    <message>
        <source>1,2,5,10,100,200,500,1000,2000,5000,10000</source>
        <translation>1,2,5,10,100,200,500,1000,2000,5000,10000</translation>
    </message>
    <message>
        <source>1,2,5,10,20,50,100</source>
        <translation>1,2,5,10,20,50,100</translation>
    </message>
    <message>
        <source>1,2,5,10,20,50,100,200,500,1000,2000,5000,10000</source>
        <translation>1,2,5,10,20,50,100,200,500,1000,2000,5000,10000</translation>
    </message>
    <message>
        <source>1.25V</source>
        <translation>1.25V</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>半桥</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4桥</translation>
    </message>
    <message>
        <source>10 bit</source>
        <translation>10位</translation>
    </message>
    <message>
        <source>10.0V</source>
        <translation>10.0V</translation>
    </message>
    <message>
        <source>100uA</source>
        <translation>100uA</translation>
    </message>
    <message>
        <source>10Hz</source>
        <translation>10Hz</translation>
    </message>
    <message>
        <source>10V,5.0V,2.5V,1.25V</source>
        <translation>10V,5.0V,2.5V,1.25V</translation>
    </message>
    <message>
        <source>12 bit</source>
        <translation>12位</translation>
    </message>
    <message>
        <source>1KHz</source>
        <translation>1KHz</translation>
    </message>
    <message>
        <source>2.5V</source>
        <translation>2.5V</translation>
    </message>
    <message>
        <source>30k</source>
        <translation>30k连续</translation>
    </message>
    <message>
        <source>4800 baud</source>
        <translation>4800波特</translation>
    </message>
    <message>
        <source>4mA</source>
        <comment>CatalogueTexts::Excitation</comment>
        <translation>4mA恒流源</translation>
    </message>
    <message>
        <source>4mA</source>
        <comment>SettingTextTable::Excitation1</comment>
        <translation>4mA恒流源</translation>
    </message>
    <message>
        <source>4mA</source>
        <comment>SettingTextTable::Excitation3</comment>
        <translation>4mA</translation>
    </message>
    <message>
        <source>4mA,100uA,10V,5.0V,2.5V,1.25V,Open</source>
        <translation>4mA,100uA,10V,5.0V,2.5V,1.25V,断开</translation>
    </message>
    <message>
        <source>5.0V</source>
        <translation>5.0V</translation>
    </message>
    <message>
        <source>500,1000,2500,5000</source>
        <translation>500,1000,2500,5000</translation>
    </message>
    <message>
        <source>50k</source>
        <translation>50k连续</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8位</translation>
    </message>
    <message>
        <source>8 data bits</source>
        <translation>8位数据</translation>
    </message>
    <message>
        <source>AC Coupling</source>
        <translation>AC耦合</translation>
    </message>
    <message>
        <source>AC Coupling:</source>
        <translation>AC耦合设置：</translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation>关于模块参数设置程序</translation>
    </message>
    <message>
        <source>Add &amp;network port...</source>
        <translation>添加网络端口(&amp;N)...</translation>
    </message>
    <message>
        <source>Add network port</source>
        <translation>添加网络端口</translation>
    </message>
    <message>
        <source>Address of the serial device server: tcp://HOST:PORT (raw bytes) or rfc2217://HOST:PORT</source>
        <translation>串口服务器的地址：tcp://主机:端口（原始字节）或 rfc2217://主机:端口</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Allowed: %1 .. %2%3.</source>
        <translation>允许范围：%1 .. %2%3。</translation>
    </message>
    <message>
        <source>Allowed: %1 or more, below %2.</source>
        <translation>允许范围：%1 或更大，小于 %2。</translation>
    </message>
    <message>
        <source>Allowed: %1 or more.</source>
        <translation>允许范围：%1 或更大。</translation>
    </message>
    <message>
        <source>Another program (PID %1) is using the port.</source>
        <translation>另一个程序（PID %1）正在使用该串口。</translation>
    </message>
    <message>
        <source>Another program may be using the port.</source>
        <translation>可能有其他程序正在使用该串口。</translation>
    </message>
    <message>
        <source>Ask for the right to use the device.</source>
        <translation>请向管理员申请该设备的访问权限。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动平衡</translation>
    </message>
    <message>
        <source>B&amp;alance</source>
        <translation>桥路平衡(&amp;A)</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>ChannelGridTexts::Headers</comment>
        <translation>桥平衡</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>WindowTexts::cmdBalance</comment>
        <translation>桥路平衡</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>WindowTexts::lblModule10</comment>
        <translation>桥平衡</translation>
    </message>
    <message>
        <source>Beckon</source>
        <translation>召唤</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>桥型</translation>
    </message>
    <message>
        <source>Bridge Balance</source>
        <translation>桥路平衡</translation>
    </message>
    <message>
        <source>Bridge Type:</source>
        <translation>通道桥型设置：</translation>
    </message>
    <message>
        <source>Busy: wait until the running exchange has ended.</source>
        <translation>正在与模块通讯，请等当前操作结束后再试。</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>Bypass,10Hz,1KHz</source>
        <translation>直通,10Hz,1KHz</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>串口地址</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Calibration grid</source>
        <translation>校正系数表</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>Card: %1</source>
        <translation>卡号：%1</translation>
    </message>
    <message>
        <source>Change Module Index</source>
        <translation>修改模块卡号</translation>
    </message>
    <message>
        <source>Channel %1: the balance value %2 does not lie within 0 .. 65535; nothing was sent.</source>
        <translation>通道%1的桥平衡值%2超出0到65535，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the cut-off value %2 does not lie within 0 .. 65535; nothing was sent.</source>
        <translation>通道%1的截止频率值%2超出0到65535，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the gain adjustment %2 does not lie within 0 .. 65535; nothing was sent.</source>
        <translation>通道%1的增益调整值%2超出0到65535，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the gain index %2 does not lie within 0 .. 255; nothing was sent.</source>
        <translation>通道%1的放大倍数序号%2超出0到255，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the sample-and-hold division %2 does not lie within 0 .. 255; nothing was sent.</source>
        <translation>通道%1的同步采保分频%2超出0到255，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the zero adjustment %2 does not lie within 0 .. 255; nothing was sent.</source>
        <translation>通道%1的零点调整值%2超出0到255，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel %1: the zero adjustment %2 must not be negative; nothing was sent.</source>
        <translation>通道%1的零点调整值%2不能为负，请求没有发送。</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <comment>ChannelGridTexts::EditorChannelSetup</comment>
        <translation>各个通道参数设置</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <comment>ChannelGridTexts::FramePlain</comment>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <comment>WindowTexts::Frame1</comment>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <comment>WindowTexts::lblCaption</comment>
        <translation>各个通道参数设置</translation>
    </message>
    <message>
        <source>Channel frames</source>
        <translation>通道参数帧</translation>
    </message>
    <message>
        <source>Channel grid</source>
        <translation>通道参数表</translation>
    </message>
    <message>
        <source>Channel setup</source>
        <comment>ChannelGridTexts::EditorReferenceSetup</comment>
        <translation>各个通道参数设置</translation>
    </message>
    <message>
        <source>Channel setup</source>
        <comment>ChannelGridTexts::FrameReference</comment>
        <translation>参数设置 - 灰色区域的数据为参考值，提供量程等参数与放大倍数的关系，不保存在模块中。</translation>
    </message>
    <message>
        <source>Channels 1-4</source>
        <translation>1-4通道</translation>
    </message>
    <message>
        <source>Channels 1-4 Returned Frame</source>
        <translation>1-4通道返回字符串</translation>
    </message>
    <message>
        <source>Channels 1-4 Sent Frame</source>
        <translation>1-4通道发送字符串</translation>
    </message>
    <message>
        <source>Channels 13-16</source>
        <translation>13-16通道</translation>
    </message>
    <message>
        <source>Channels 13-16 Returned Frame</source>
        <translation>13-16通道返回字符串</translation>
    </message>
    <message>
        <source>Channels 13-16 Sent Frame</source>
        <translation>13-16通道发送字符串</translation>
    </message>
    <message>
        <source>Channels 5-8</source>
        <translation>5-8通道</translation>
    </message>
    <message>
        <source>Channels 5-8 Returned Frame</source>
        <translation>5-8通道返回字符串</translation>
    </message>
    <message>
        <source>Channels 5-8 Sent Frame</source>
        <translation>5-8通道发送字符串</translation>
    </message>
    <message>
        <source>Channels 9-12</source>
        <translation>9-12通道</translation>
    </message>
    <message>
        <source>Channels 9-12 Returned Frame</source>
        <translation>9-12通道返回字符串</translation>
    </message>
    <message>
        <source>Channels 9-12 Sent Frame</source>
        <translation>9-12通道发送字符串</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close without sending?</source>
        <translation>尚未发送，是否关闭？</translation>
    </message>
    <message>
        <source>Coef.</source>
        <translation>应变系数</translation>
    </message>
    <message>
        <source>Command/block</source>
        <translation>命令/块</translation>
    </message>
    <message>
        <source>Configuration files (*.cfg)</source>
        <translation>配置文件 (*.cfg)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>连续截止频率</translation>
    </message>
    <message>
        <source>Copied %1 rows.</source>
        <translation>已复制%1行。</translation>
    </message>
    <message>
        <source>Copied 1 row.</source>
        <translation>已复制1行。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>AC耦合</translation>
    </message>
    <message>
        <source>Cut off</source>
        <translation>截止频率</translation>
    </message>
    <message>
        <source>Cut off F: </source>
        <translation>截止频率设置：</translation>
    </message>
    <message>
        <source>DC Coupling</source>
        <translation>DC耦合</translation>
    </message>
    <message>
        <source>Default configuration file:</source>
        <translation>默认配置文件：</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>模块参数设置</translation>
    </message>
    <message>
        <source>Every frame written to or read from the modules, one row each, newest last.</source>
        <translation>与模块收发的每一帧，每帧一行，最新的在最后。</translation>
    </message>
    <message>
        <source>Excitation</source>
        <comment>ChannelGridTexts::Headers</comment>
        <translation>激励</translation>
    </message>
    <message>
        <source>Excitation</source>
        <comment>WindowTexts::lblModule3</comment>
        <translation>激励类型</translation>
    </message>
    <message>
        <source>Excitation:</source>
        <translation>激励设置：</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>低通滤波</translation>
    </message>
    <message>
        <source>Frame log</source>
        <translation>帧记录</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <comment>ChannelGridTexts::EditorFrequency</comment>
        <translation>频率选择：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <comment>DialogTexts::FrequencyCaption</comment>
        <translation>频率设置：</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全桥</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Gain Adjust</source>
        <translation>增益调整</translation>
    </message>
    <message>
        <source>Gain Coef</source>
        <translation>增益系数</translation>
    </message>
    <message>
        <source>Gain: </source>
        <translation>增益设置：</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>AccessibleTexts::ToolHelp</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入参数</translation>
    </message>
    <message>
        <source>Input Number:</source>
        <translation>在下面文本框中输入整数值：</translation>
    </message>
    <message>
        <source>Input data error.</source>
        <translation>输入数据错误</translation>
    </message>
    <message>
        <source>Input number: </source>
        <translation>在下面文本框中输入整数值：</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Integral: </source>
        <translation>积分设置：</translation>
    </message>
    <message>
        <source>Logged frames</source>
        <translation>已记录的帧</translation>
    </message>
    <message>
        <source>Module Index</source>
        <comment>WindowTexts::cmdFrame3Send</comment>
        <translation>修改模块卡号</translation>
    </message>
    <message>
        <source>Module Index</source>
        <comment>WindowTexts::lblModule11</comment>
        <translation>模块卡号</translation>
    </message>
    <message>
        <source>Module Information</source>
        <translation>模块信息</translation>
    </message>
    <message>
        <source>Module Setup</source>
        <translation>模块参数设置</translation>
    </message>
    <message>
        <source>Module setup</source>
        <translation>模块参数设置</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No COM port in the computer.</source>
        <translation>当前系统中没有串口，无法正常操作。</translation>
    </message>
    <message>
        <source>No Setup</source>
        <translation>无程序设置</translation>
    </message>
    <message>
        <source>No module to be found.</source>
        <translation>没有发现模块。</translation>
    </message>
    <message>
        <source>No respond.</source>
        <translation>通讯失败，没有响应。</translation>
    </message>
    <message>
        <source>Non-operate frames</source>
        <translation>非操作参数帧</translation>
    </message>
    <message>
        <source>Non-operate grid</source>
        <translation>非操作参数表</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Object type: </source>
        <translation>通道测量对象类型：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>One Integral</source>
        <translation>一次积分</translation>
    </message>
    <message>
        <source>One integral</source>
        <translation>一次积分</translation>
    </message>
    <message>
        <source>One row per channel, one column per setting; Enter edits the current cell.</source>
        <translation>每个通道一行，每项设置一列；按回车键编辑当前单元格。</translation>
    </message>
    <message>
        <source>Only one module.</source>
        <translation>确定当前串口中连接的模块只有一个。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>AccessibleTexts::ToolOpen</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open COM port fail.</source>
        <translation>打开串口失败。</translation>
    </message>
    <message>
        <source>Open configure file fail!</source>
        <translation>打开配置文件操作失败!</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>打开帮助窗口</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>操作区</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>超过最大值</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>串口：%1</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>最大量程</translation>
    </message>
    <message>
        <source>Re&amp;move network port</source>
        <translation>移除网络端口(&amp;M)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>全部读取</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>请求：%1</translation>
    </message>
    <message>
        <source>Return data fail.</source>
        <translation>返回数据错误。</translation>
    </message>
    <message>
        <source>S. (mv/V)</source>
        <translation>灵敏度mv/V</translation>
    </message>
    <message>
        <source>SSH</source>
        <translation>同步采保</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Save frame log</source>
        <translation>保存帧记录</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索模块</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send All</source>
        <translation>全部发送</translation>
    </message>
    <message>
        <source>Send(&amp;T)</source>
        <translation>发送(&amp;T)</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>应变</translation>
    </message>
    <message>
        <source>Takes each answer as soon as it is complete instead of at the next 200 ms poll; the time-outs stay. For production lines.</source>
        <translation>每个应答一完整即取走，不等下一个 200 毫秒的轮询；超时不变。用于生产线。</translation>
    </message>
    <message>
        <source>Tarvex</source>
        <comment>DialogTexts::AboutTitle</comment>
        <translation>模块参数设置程序</translation>
    </message>
    <message>
        <source>Tarvex</source>
        <comment>WindowTexts::MainWindow</comment>
        <translation>模块参数设置</translation>
    </message>
    <message>
        <source>Tarvex Help</source>
        <translation>模块参数设置程序帮助</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The calibration values, one row per channel; Enter edits the current cell.</source>
        <translation>校正系数，每个通道一行；按回车键编辑当前单元格。</translation>
    </message>
    <message>
        <source>The card number %1 does not fit 0 .. 255; nothing was sent.</source>
        <translation>卡号 %1 超出 0 .. 255 的范围，没有发送。</translation>
    </message>
    <message>
        <source>The card number %1 does not lie within 0 .. 255; nothing was sent.</source>
        <translation>卡号%1超出0到255，请求没有发送。</translation>
    </message>
    <message>
        <source>The device belongs to the group &quot;%1&quot;: join it with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>该设备属于用户组“%1”：用“sudo usermod -aG %1 $USER”加入该组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>The device is owned by %1:%2%3: %4 may open it, and no group gives access. A udev rule in /etc/udev/rules.d/ (%5), then &quot;sudo udevadm trigger&quot;, lets the group &quot;dialout&quot; open it; then join that group.</source>
        <translation>该设备属于 %1:%2%3：%4可以打开它，加入用户组也无济于事。要让用户组“dialout”使用它，可在 /etc/udev/rules.d/ 中写一条 udev 规则（%5），运行“sudo udevadm trigger”，再加入该组。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes and type code %2 (%3); a configuration file holds 8679 bytes of a known model. Load it anyway?</source>
        <translation>文件共%1字节，类型代码为%2（%3）；配置文件为8679字节，且为已知型号。仍要载入吗？</translation>
    </message>
    <message>
        <source>The file holds an %1; the selected module is an %2. Load it anyway?</source>
        <translation>文件中是%1，所选模块是%2。仍要载入吗？</translation>
    </message>
    <message>
        <source>The frame log could not be written</source>
        <translation>无法写入帧记录文件</translation>
    </message>
    <message>
        <source>The frames last sent and returned, as hexadecimal bytes; the tabs choose the channel group.</source>
        <translation>最近发送和返回的帧（十六进制字节）；标签页选择通道组。</translation>
    </message>
    <message>
        <source>The module table is full (33); the search stopped.</source>
        <translation>模块表已满（33个），搜索已停止。</translation>
    </message>
    <message>
        <source>The non-operate values, one row per channel; Enter edits the current cell.</source>
        <translation>非操作参数，每个通道一行；按回车键编辑当前单元格。</translation>
    </message>
    <message>
        <source>The port list has no port of that number.</source>
        <translation>端口表中没有该编号的串口。</translation>
    </message>
    <message>
        <source>The port refused its settings (4800 baud, 8 data bits, no parity, 1 stop bit); nothing was sent.</source>
        <translation>串口不接受通讯设置（4800波特，8位数据，无校验，1位停止位），没有发送。</translation>
    </message>
    <message>
        <source>The request could not be written to the port.</source>
        <translation>无法向串口写入请求帧，没有发送。</translation>
    </message>
    <message>
        <source>The request was written to the port only in part.</source>
        <translation>请求帧只有一部分写入了串口，没有完整发送。</translation>
    </message>
    <message>
        <source>The serial number must lie within 0 .. 65535; nothing was sent.</source>
        <translation>序列号必须在0到65535之间，模块参数没有发送。</translation>
    </message>
    <message>
        <source>There is no channel group %1; nothing was sent.</source>
        <comment>RefusalTexts::Group</comment>
        <translation>没有通道组 %1，没有发送。</translation>
    </message>
    <message>
        <source>There is no channel group %1; nothing was sent.</source>
        <comment>RequestFaultTexts::NoSuchGroup</comment>
        <translation>通道组%1不存在，请求没有发送。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Too low</source>
        <translation>低于最小值</translation>
    </message>
    <message>
        <source>Two Integral</source>
        <translation>二次积分</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ChannelGridTexts::Headers</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>WindowTexts::lblModule1</comment>
        <translation>产品类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Ver.</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Ver. </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>有</translation>
    </message>
    <message>
        <source>Zero Adjust</source>
        <translation>零点调整</translation>
    </message>
    <message>
        <source>Zero Coef</source>
        <translation>零点偏移</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>balance block %1</source>
        <translation>桥路平衡 块 %1</translation>
    </message>
    <message>
        <source>beckon</source>
        <translation>召唤</translation>
    </message>
    <message>
        <source>beckon block %1</source>
        <translation>召唤 块 %1</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>块 %1</translation>
    </message>
    <message>
        <source>bridge balance</source>
        <translation>桥路平衡</translation>
    </message>
    <message>
        <source>calibration values, group %1 (block %2)</source>
        <translation>标定参数第%1组（块 %2）</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>%1号卡</translation>
    </message>
    <message>
        <source>card %1 %2</source>
        <translation>%1号卡 %2</translation>
    </message>
    <message>
        <source>channel parameters, group %1 (block %2)</source>
        <translation>通道参数第%1组（块 %2）</translation>
    </message>
    <message>
        <source>code %1 block %2</source>
        <translation>代码 %1 块 %2</translation>
    </message>
    <message>
        <source>fre. division:</source>
        <translation>同步分频设置：</translation>
    </message>
    <message>
        <source>ignored: another block</source>
        <translation>忽略：其他块的应答</translation>
    </message>
    <message>
        <source>ignored: another card</source>
        <translation>忽略：其他卡号的应答</translation>
    </message>
    <message>
        <source>ignored: another request's answer</source>
        <translation>忽略：其他请求的应答</translation>
    </message>
    <message>
        <source>it did not open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>line</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>module information (block %1)</source>
        <translation>模块信息（块 %1）</translation>
    </message>
    <message>
        <source>no model</source>
        <translation>无此型号</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>non-operate values, group %1 (block %2)</source>
        <translation>非操作参数第%1组（块 %2）</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>only %1 and root</source>
        <translation>只有 %1 和 root </translation>
    </message>
    <message>
        <source>only root</source>
        <translation>只有 root </translation>
    </message>
    <message>
        <source>read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>read block %1</source>
        <translation>读取 块 %1</translation>
    </message>
    <message>
        <source>refused the setting &quot;%1&quot;</source>
        <translation>不接受“%1”设置</translation>
    </message>
    <message>
        <source>rejected: bad checksum</source>
        <translation>不接受：校验和错误</translation>
    </message>
    <message>
        <source>rejected: no start</source>
        <translation>不接受：没有帧头</translation>
    </message>
    <message>
        <source>rejected: short</source>
        <translation>不接受：帧不完整</translation>
    </message>
    <message>
        <source>rejected: wrong N</source>
        <translation>不接受：长度 N 错误</translation>
    </message>
    <message>
        <source>rejected: wrong block</source>
        <translation>不接受：块号错误</translation>
    </message>
    <message>
        <source>rejected: wrong code</source>
        <translation>不接受：命令码错误</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>serial num.</source>
        <translation>产品序号</translation>
    </message>
    <message>
        <source>the balance</source>
        <translation>桥路平衡</translation>
    </message>
    <message>
        <source>the module information</source>
        <translation>模块信息</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>two integral</source>
        <translation>二次积分</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>write block %1</source>
        <translation>写入 块 %1</translation>
    </message>
    <message>
        <source>Read Module</source>
        <translation>读取模块参数</translation>
    </message>
    <message>
        <source>Send Module</source>
        <translation>发送模块参数</translation>
    </message>
    <message>
        <source>Sent Frame</source>
        <translation>发送字符串</translation>
    </message>
    <message>
        <source>Returned Frame</source>
        <translation>返回字符串</translation>
    </message>
    <message>
        <source>Channel Parameters</source>
        <translation>操作参数设置</translation>
    </message>
    <message>
        <source>Non-operate Parameters</source>
        <translation>非操作参数设置</translation>
    </message>
    <message>
        <source>Module Information</source>
        <comment>WindowTexts::PageTabs</comment>
        <translation>模块信息设置</translation>
    </message>
    <message>
        <source>Open a configuration file</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <source>Save the configuration file</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Read the module's settings</source>
        <translation>读取配置数据</translation>
    </message>
    <message>
        <source>Send the module's settings</source>
        <translation>发送配置数据</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助信息</translation>
    </message>
    <message>
        <source>Frequency Setup</source>
        <translation>频率设置</translation>
    </message>
    <message>
        <source>%1: card %2 of %3</source>
        <translation>%1：第%2个卡号，共%3个</translation>
    </message>
    <message>
        <source>reading card %1 %2: %3/%4</source>
        <translation>正在读取卡号%1 %2：%3/%4</translation>
    </message>
    <message>
        <source>Reading %1: %2/%3</source>
        <translation>正在读取%1：%2/%3</translation>
    </message>
    <message>
        <source>Sending %1: %2/%3</source>
        <translation>正在发送%1：%2/%3</translation>
    </message>
    <message>
        <source>Balancing: %1 s</source>
        <translation>桥路平衡：%1 秒</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>已读取%1：%2。</translation>
    </message>
    <message>
        <source>Sent %1: %2.</source>
        <translation>已发送%1：%2。</translation>
    </message>
    <message>
        <source>Balanced %1 and read it back: %2.</source>
        <translation>%1桥路平衡完成，已读回：%2。</translation>
    </message>
    <message>
        <source>group %1-%2</source>
        <translation>第%1-%2通道组</translation>
    </message>
    <message>
        <source>Stopped at %1 of card %2: %3</source>
        <translation>在%2号卡的%1停止：%3</translation>
    </message>
    <message>
        <source>(the module is card %1)</source>
        <translation>（模块现为%1号卡）</translation>
    </message>
    <message>
        <source>The module is card %1; the card number change sets %2.</source>
        <translation>模块现为%1号卡；修改模块卡号后改为%2。</translation>
    </message>
    <message>
        <source>%1 has gone; it is chosen again when it comes back.</source>
        <translation>串口%1已断开；重新连接后会再次选中它。</translation>
    </message>
    <message>
        <source>The port list has changed: %1 ports.</source>
        <translation>串口列表已更新：%1个串口。</translation>
    </message>
    <message>
        <source>Network port %1 added.</source>
        <translation>已添加网络端口%1。</translation>
    </message>
    <message>
        <source>Network port %1 removed.</source>
        <translation>已移除网络端口%1。</translation>
    </message>
    <message>
        <source>Configuration saved to %1.</source>
        <translation>配置已保存到%1。</translation>
    </message>
    <message>
        <source>Opened %1 for card %2 on %3</source>
        <translation>已打开%1，用于卡号%2（%3）</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>文件：%1
原因：%2</translation>
    </message>
    <message>
        <source>Card number %1 is above %2: a search will not find the module there. Change it?</source>
        <translation>卡号%1大于%2：搜索将找不到该卡号上的模块。确定修改吗？</translation>
    </message>
    <message>
        <source>Found %1 modules.</source>
        <translation>共发现%1个模块。</translation>
    </message>
    <message>
        <source>Open %1 fail.</source>
        <translation>打开串口%1失败。</translation>
    </message>
    <message>
        <source>Show Calibration</source>
        <translation>显示校正系数</translation>
    </message>
    <message>
        <source>Hide Calibration</source>
        <translation>隐藏校正系数</translation>
    </message>
    <message>
        <source>Read Page</source>
        <translation>读取操作</translation>
    </message>
    <message>
        <source>Send Page</source>
        <translation>发送操作</translation>
    </message>
    <message>
        <source>Send Channels 1-4</source>
        <translation>发送1-4通道</translation>
    </message>
    <message>
        <source>Send Channels 5-8</source>
        <translation>发送5-8通道</translation>
    </message>
    <message>
        <source>Read Channels 1-4</source>
        <translation>读取1-4通道</translation>
    </message>
    <message>
        <source>Read Channels 5-8</source>
        <translation>读取5-8通道</translation>
    </message>
</context>
</TS>
